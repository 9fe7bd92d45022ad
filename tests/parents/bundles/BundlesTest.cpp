/*
 * Exercises the way from a menu icon to a downloaded scene: a checksum list is compared with the
 * stored one, a bundle is downloaded or taken from the cache, and its scene is opened. Most tests
 * spawn the manager through Start, which relaunches the app but keeps its data folder, so cached
 * copies outlive it. Services that were never called for behave as a missing network. The last
 * test builds an app of its own to ship a bundle inside the content.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "app/ContentFolders.h"
#include "engine/content/Scenes.h"
#include "engine/core/World.h"
#include "engine/net/Bundle.h"
#include "engine/net/Network.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Zip.h"
#include "foundations/target/Context.h"
#include "parents/bundles/AssetBundleManager.h"
#include "parents/bundles/ClearCache.h"
#include "parents/bundles/MenuItemController.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

namespace CoreUtils {
namespace {

using servers::Reply;

constexpr const char* kChecksums = "*/checksum.json";
constexpr const char* kBundle = "*/picnic.bundle";

class BundlesTest : public testing::Test {
 protected:
  // The three frames let the manager begin its work on the checksum list before a test goes on.
  void Start() {
    app.Relaunch();
    app.Spawn("AssetBundleManager: {}");
    app.Step(3);
  }

  // Yields a null bundle when the download fails, so callers can test the result directly.
  Ref<Bundle> Download(const std::string& name = "picnic") {
    return app.Await(AssetBundleManager::DownloadBundle(name, {})).bundle;
  }

  void TapIcon() {
    app.Spawn(R"(
      Canvas: {}
      EventSystem: {}
      children:
        Icon:
          Image: {}
          MenuItemController: {nameOfDownloadingScene: Picnic, progresBarTemplate: parents/bundles/progress-bar}
          Button: {onClick: [MenuItemController.DownloadContent]})");
    app.Step();
    // Tapped twice on purpose: the second tap must not start a second download, which the request
    // count in the first test confirms.
    app.Tap("Icon");
    app.Tap("Icon");
  }

  static bool IsAtPicnic() { return Scenes::ActiveName() == "picnic/picnic.scene"; }
  static Files::Path StoredChecksums() { return AppFolders::PersistentData() / "checksum.json"; }

  TestApp app;
};

TEST_F(BundlesTest, AnIconDownloadsItsSceneOnceAndThenOpensItAtOnce) {
  app.Services();
  Start();
  TapIcon();
  // At 0.3 seconds the download must still be under way. The second launch has 0.7 seconds in all,
  // and the final count of one spans both launches because requests are not forgotten here.
  EXPECT_FALSE(app.AdvanceUntil(IsAtPicnic, 0.3F));
  ASSERT_TRUE(app.AdvanceUntil(IsAtPicnic, 6));
  Start();
  TapIcon();
  EXPECT_TRUE(app.AdvanceUntil(IsAtPicnic, 0.7F));
  EXPECT_EQ(app.Services().Requests("/com.kelvora.trekko/android/100/picnic.bundle").size(), 1);
}

TEST_F(BundlesTest, ASceneOfTheLoadedBundleOpensByAPartOfItsName) {
  app.Services();
  Start();
  ASSERT_TRUE(Download());
  MenuItemController::LoadScene("beach");
  EXPECT_FALSE(app.AdvanceUntil(IsAtPicnic, 2));
  // A part of the name in another case is enough to find picnic/picnic.scene, while beach matches
  // nothing and leaves the scene as it was.
  MenuItemController::LoadScene("PICN");
  EXPECT_TRUE(app.AdvanceUntil(IsAtPicnic, 2));
}

TEST_F(BundlesTest, ADownloadFailsWhenTheNetworkGoes) {
  // Holding the reply keeps the download in flight, so the loss of the network strikes a request
  // that has already begun.
  app.Services().Hold(kBundle);
  Start();
  const auto download = AssetBundleManager::DownloadBundle("picnic", {});
  app.Step(3);
  App::Get<Network>().forcedReachability = Reachability::NotReachable;
  EXPECT_FALSE(app.Await(download).bundle);
}

TEST_F(BundlesTest, AmazonHasBundlesOfItsOwn) {
  // The store is overridden before the manager spawns, so that its address is formed for that
  // store. No services are called for, hence the failed download.
  Context::OverrideTargetStore(Store::STORE_AMAZON);
  app.Spawn("AssetBundleManager: {}");
  app.Step();
  EXPECT_THAT(*AssetBundleManager::url, testing::EndsWith("/com.kelvora.trekko/amazon/100/"));
  EXPECT_TRUE(app.Logged("Internet not working"));
  EXPECT_FALSE(Download());
}

TEST_F(BundlesTest, OnlyAChangedChecksumDropsTheCachedCopy) {
  app.Services();
  Start();
  ASSERT_TRUE(Download());
  const std::string stored = Files::Read(StoredChecksums());
  // The same list, a missing one, an empty reply and one of the wrong shape must leave both the
  // stored list and the cached bundle alone.
  for (const Reply& reply :
       {Reply::Text(stored), Reply::NotFound(), Reply::Text(""), Reply::Text("{}")}) {
    app.Services().Override(kChecksums, reply);
    Start();
    EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("Picnic"));
    EXPECT_EQ(Files::Read(StoredChecksums()), stored);
  }
  EXPECT_EQ(app.TakeErrors().size(), 1);

  // An unreadable stored list is replaced by the served one. After that, a different crc for the
  // bundle drops the cached copy.
  Files::Write(StoredChecksums(), "[{");
  app.Services().ClearOverrides();
  Start();
  EXPECT_EQ(Files::Read(StoredChecksums()), stored);
  app.Services().Override(kChecksums, Reply::Text(R"([{"name": "picnic.bundle", "crc": "2"}])"));
  Start();
  EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("picnic"));
}

TEST_F(BundlesTest, ALongChecksumListIsQuotedOnlyInPart) {
  app.Services();
  Start();
  ASSERT_TRUE(Download());
  const std::string stored = Files::Read(StoredChecksums());
  // Leading blanks are valid in JSON, so the list still equals the stored one and the bundle
  // stays, but the body is far too long to be logged whole.
  app.Services().Override(kChecksums, Reply::Text(std::string(200'000, ' ') + stored));
  Start();
  EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("Picnic"));
  EXPECT_LT(app.LongestLogLine(), 2 * Log::kExcerptBytes);
}

TEST_F(BundlesTest, AFailedOrAbandonedDownloadLeavesNothing) {
  for (const Reply& bad : {Reply::NotFound(), Reply::Broken(), Reply::Text("<html>")}) {
    app.Services().Override(kBundle, bad);
    Start();
    EXPECT_FALSE(Download());
  }
  app.Services().ClearOverrides();
  app.Services().Hold(kBundle);
  TapIcon();
  app.Advance(1);
  // Destroys the icon while its download is held, then lets the reply through: no scene may open
  // and no bundle may be left in the cache.
  World::FindObject("Icon")->DestroyNow();
  app.Services().Release();
  EXPECT_FALSE(app.AdvanceUntil(IsAtPicnic, 7));
  EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("picnic"));
}

TEST_F(BundlesTest, NoNameOrEntryLeavesTheCache) {
  const Files::Path outside = AppFolders::PersistentData() / "keep-scene";
  Files::Write(outside, "mine");
  // The names probe the handling of entries: one climbs to the parent folder, the other has no dot
  // before its ending. The served entries also lack the crc that the stored ones have.
  Files::Write(StoredChecksums(),
               R"([{"name": "../keep.bundle", "crc": "1"}, {"name": "bundle", "crc": "1"}])");
  app.Services().Override(kChecksums,
                          Reply::Text(R"([{"name": "../keep.bundle"}, {"name": "bundle"}])"));
  // One entry climbs, one is an absolute path and one is ordinary. Unpacking skips the first two,
  // so a.scene is the sole scene found and the outside file keeps its text.
  const std::string archive =
      Zip::Pack({{"../../keep-scene", "x"}, {outside.string(), "x"}, {"a.scene.yaml", "{}"}});
  app.Services().Override("*.bundle", Reply::Bytes(archive, "application/zip"));
  Start();
  EXPECT_THAT(Download("../keep")->ScenePaths(), testing::ElementsAre("a.scene"));
  EXPECT_TRUE(app.Logged("Skipped \"../../keep-scene\""));
  EXPECT_EQ(Files::Read(outside), "mine");
  EXPECT_FALSE(app.Await(AssetBundleManager::LoadAssetBundle("../../Keep")));
}

TEST_F(BundlesTest, ClearingFollowsNoLinkAndKeepsTheProgress) {
  app.Services();
  Start();
  ASSERT_TRUE(Download());
  const Files::Path elsewhere = Files::Path(app.DataFolder()) / "elsewhere";
  Files::Write(elsewhere / "photo", "mine");
  // The link sits inside the folder to be cleared. Clearing must remove the link itself and not
  // the photo it leads to.
  std::filesystem::create_directory_symlink(elsewhere, AppFolders::PersistentData() / "link");
  Preferences::SetInt("totalLevelsCount", 7);

  ClearCache::OnButtonClicked();
  EXPECT_TRUE(Files::List(AppFolders::PersistentData()).empty());
  EXPECT_TRUE(Files::Exists(elsewhere / "photo"));
  // Downloading has to work again in the same session, without a relaunch after the clearing.
  EXPECT_TRUE(Download() && AssetBundleManager::IsBundleDownloaded("picnic"));
  app.Relaunch();
  EXPECT_EQ(Preferences::GetInt("totalLevelsCount"), 7);
}

TEST_F(BundlesTest, TheCustomLaunchGoesOnOnlyWithTheProductsBundle) {
  // Run twice: first without services, where the intro must not move on, then with them.
  const auto launch = [this] {
    Start();
    app.Spawn(R"(
      Canvas: {}
      CustomIntroScene:
        skeletonDataAsset: foundations/intro/intro
        sceneToLoad: picnic/picnic.scene
        CanvasGO: .
        progresBarTemplate: parents/bundles/progress-bar)");
    return app.AdvanceUntil(IsAtPicnic, 5);
  };
  EXPECT_FALSE(launch());
  EXPECT_TRUE(app.Logged("Download failed"));
  app.Services();
  EXPECT_TRUE(launch());
}

TEST(ShippedBundles, OneInTheAppLoadsOnceAndServesADownloadOfItsName) {
  const Files::Path root =
      std::filesystem::temp_directory_path() / fmt::format("trekko-shipped-{}", getpid());
  Files::Write(root / "content/streaming/android/menu.bundle",
               Zip::Pack({{"menu/menu.scene.yaml", "{}"}}));
  std::vector<std::string> folders = ContentFolders();
  folders.insert(folders.begin(), (root / "content").string());
  {
    App app({.dataFolder = root / "data",
             .contentFolders = folders,
             .lockstep = true,
             .printedLevel = std::nullopt});
    platform::InstallDesktopDevice({});
    const auto shipped = AssetBundleManager::LoadAssetBundle("Menu");
    constexpr int kEnoughFrames = 60;
    for (int frame = 0; frame < kEnoughFrames && !shipped.IsDone(); ++frame) {
      app.Step(TestApp::kFrame);
    }
    ASSERT_TRUE(shipped.IsDone() && shipped.Result());
    EXPECT_THAT(shipped.Result()->ScenePaths(), testing::ElementsAre("menu/menu.scene"));

    const auto download = AssetBundleManager::DownloadBundle("menu", {});
    // Finished without another frame, because the shipped bundle is already loaded and is handed
    // over as a cached one.
    ASSERT_TRUE(download.IsDone());
    EXPECT_EQ(download.Result().bundle, shipped.Result());
    EXPECT_TRUE(download.Result().wasCached);
    const auto again = AssetBundleManager::LoadAssetBundle("MENU");
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), shipped.Result());
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace CoreUtils
