/*
 * Feeds damaged data to the running game, either as a file in its data folder or as a server's
 * reply. GoodVisit plays one undamaged game and keeps the replies and files it produced, and the
 * targets pick their seeds from these by path pattern. SavedFile and ServerReply then put the
 * input in place of the good bytes and take the tour again. They never return false: damage there
 * must be survived, so trouble shows as an exception.
 */
#include <filesystem>
#include <map>

#include "app/Tour.h"
#include "app/fuzz/FuzzTargets.h"
#include "engine/storage/Files.h"
#include "monkey/GrownUp.h"
#include "services/MakerServices.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

namespace {

namespace fs = std::filesystem;
using servers::RouteTable;
/// Bytes by path.
using Contents = std::map<std::string, std::string>;

/// Each is a whole tour of the game.
constexpr int kInputsPerShortRun = 1;

/// What the game is told, and what it leaves in its data folder, when all is well.
struct Visit {
  Contents replies;
  Contents files;
};

Contents RepliesTo(std::vector<servers::Request> requests) {
  const RouteTable routes = servers::MakerServices(servers::ServiceFolders::BesideProgram());
  Contents replies;
  for (servers::Request& request : requests) {
    // Requests without a route add nothing, and when a path was asked for repeatedly, the last
    // reply stays.
    if (const servers::Handler* handler = routes.Find(request)) {
      replies[request.path] = (*handler)(request).body;
    }
  }
  return replies;
}

Contents FilesIn(const fs::path& folder) {
  Contents files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      // Relative paths let the same contents be written into another app's data folder.
      files[entry.path().lexically_relative(folder)] = Files::Read(entry.path());
    }
  }
  return files;
}

Visit PayVisit() {
  TestApp app;
  app.Services();
  TakeTour(app);
  // Must come before the override below, so that the list holds the tour's requests and none of
  // those that met a broken server.
  const Contents replies = RepliesTo(app.Services().Requests());
  // From here on the events stay in their files.
  app.Services().Override("*", servers::Reply::Broken());
  Hands hands([&] { app.Step(); });
  Dice dice(1);
  GrownUp(hands, dice).FinishLevel();
  App::Current().SetPaused(true);
  app.TakeErrors();
  return {replies, FilesIn(app.DataFolder())};
}

const Visit& GoodVisit() {
  // Played on the first call and shared from then on. The targets ask for it only inside their
  // functions, so merely listing them plays nothing.
  static const Visit kVisit = PayVisit();
  return kVisit;
}

std::vector<std::string> Matching(const Contents& contents, const std::string& pattern) {
  std::vector<std::string> matching;
  for (const auto& [path, bytes] : contents) {
    if (RouteTable::Matches(pattern, path)) {
      matching.push_back(bytes);
    }
  }
  return matching;
}

FuzzTarget SavedFile(std::string name, const std::string& pattern) {
  const auto feed = [pattern](const std::string& input) {
    // Fetched before the TestApp is made, because the first call runs an app of its own, which is
    // then gone before this one starts.
    const Contents& files = GoodVisit().files;
    TestApp app;
    app.Services();
    for (const auto& [path, bytes] : files) {
      Files::Write(Files::Inside(app.DataFolder(), path),
                   RouteTable::Matches(pattern, path) ? input : bytes);
    }
    // The files were written under a running app, so it has to start again to meet them as saved
    // data.
    app.Relaunch();
    TakeTour(app);
    return true;
  };
  return {std::move(name), [pattern] { return Matching(GoodVisit().files, pattern); }, feed,
          kInputsPerShortRun};
}

FuzzTarget ServerReply(std::string name, const std::string& pattern) {
  const auto feed = [pattern](const std::string& input) {
    TestApp app;
    // Set before the tour, so that the first request already gets the damaged reply.
    app.Services().Override(pattern, servers::Reply::Text(input));
    TakeTour(app);
    return true;
  };
  return {std::move(name), [pattern] { return Matching(GoodVisit().replies, pattern); }, feed,
          kInputsPerShortRun};
}

/// Only a game with bundles has their manager, which compares each list with the one before.
FuzzTarget BundleChecksums() {
  const std::string good =
      R"([{"name":"picnic.bundle","crc":"1"},{"name":"zoo.bundle","crc":"2"}])";
  const auto feed = [good](const std::string& input) {
    TestApp app;
    // The damaged list is thus compared both as the newer and as the older one. The good list at
    // the end must be on the disk whatever came between.
    for (const std::string& reply : {good, input, good}) {
      app.Services().Override("*/checksum.json", servers::Reply::Text(reply));
      app.Spawn("AssetBundleManager: {}");
      app.Step(4);
    }
    EXPECT_EQ(Files::Read(Files::Inside(app.DataFolder(), "files/checksum.json")), good);
    // Here a logged error counts as a refusal, so the good seed must run without any.
    return app.TakeErrors().empty();
  };
  return {"BundleChecksums", [good] { return std::vector{good}; }, feed, 10};
}

}  // namespace

std::vector<FuzzTarget> GameTargets() {
  return {
      SavedFile("Preferences", "preferences/preferences.json"),
      SavedFile("ParentsCache", "files/parental/*.json"),
      SavedFile("ShelfCache", "files/shelf/*.json"),
      SavedFile("EventFile", "files/mmp_events/*"),
      SavedFile("InstallId", "device/*"),
      ServerReply("VersionCheck", "/version-manager/*"),
      ServerReply("ShelfMetadata", "/shelf/*/metadata.*"),
      ServerReply("ShelfCatalogue", "/shelf/*/catalogue.*"),
      ServerReply("EventReceipt", "/apps/stat/events/batch"),
      ServerReply("Experiments", "/apps/ab-testing/*"),
      ServerReply("ParentsMetadata", "/apps-parents-page/*/metadata.json"),
      ServerReply("ParentsDocument", "/apps-parents-page/*/data.json"),
      BundleChecksums(),
  };
}
