/*
 * Follows the shelf of apps from metadata to catalogue to pictures, and then the choice and order
 * of what is offered. The metadata's hash decides whether a stored catalogue still counts, and
 * pictures are kept as files under their own names. Tests replace replies, call Restart to run a
 * new session on the same data folder, and read the results from the static state of ShelfData.
 * Scores in the preferences carry the rotation from one session to the next.
 */
#include <gmock/gmock.h>

#include "engine/localization/Localization.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "foundations/target/Context.h"
#include "parents/catalogue/ShelfCache.h"
#include "parents/catalogue/ShelfData.h"
#include "platform/desktop/android/AndroidState.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

namespace Kelvora::MoreApps {
namespace {

using servers::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kMetadata = "/shelf/v3/*/metadata.*";
constexpr const char* kCatalogue = "/shelf/v3/catalogue.en.json";
constexpr const char* kPictures = "/shelf/v3/pictures/*";

// Entries share one icon and one banner that the services can deliver, so an entry differs by its
// id and countries and adds no further pictures.
Json Entry(const std::string& id, const Json& countries = {}) {
  return Json::Object({{"bundleId", id},
                       {"icon", "com.kelvora.woods-icon.png"},
                       {"banner", "com.kelvora.woods-banner.png"},
                       {"countries", countries}});
}

// Joins the ids without a separator, which stays readable because the tests use one-letter ids:
// abd means a, b and d in that order.
std::string Ids(const ShelfItems& items) {
  std::string ids;
  for (const auto& item : items) {
    ids += item->bundleId;
  }
  return ids;
}

class ShelfDataTest : public testing::Test {
 protected:
  void Start() { app.Spawn("ShelfData: {}"); }

  // Requests are forgotten after the relaunch and before the start, so later counts belong to the
  // new session.
  void Restart(float seconds = 1) {
    app.Relaunch();
    app.Services().ForgetRequests();
    Start();
    app.Advance(seconds);
  }

  size_t Requests(const char* pattern) { return app.Services().Requests(pattern).size(); }

  // Giving a new hash makes a stored catalogue out of date. Giving the same one lets it be used
  // again.
  void ServeMetadata(const std::string& hash,
                     const std::string& data = "https://h/shelf/v3/catalogue.en.json") {
    app.Services().Override(
        kMetadata, Reply::Json(Json::Object(
                       {{"md5", hash}, {"root", "https://h/shelf/v3/pictures"}, {"data", data}})));
  }

  void ServeApps(const Json& apps, const std::string& badge = "com.kelvora.badge.png") {
    app.Services().Override(kCatalogue,
                            Reply::Json(Json::Object({{"badge", badge}, {"apps", apps}})));
  }

  // True once the pictures are dealt with, the shelf may be shown and the badge is loaded. The
  // badge has its own condition, as it is fetched anew in a session.
  static bool IsReady() {
    return ShelfData::isAllShelfItemsDownloaded && ShelfData::canShowShelf &&
           ShelfData::badgeSprite;
  }

  TestApp app;
};

TEST_F(ShelfDataTest, DownloadsOnceAndThenFetchesOnlyTheBadgeAndWhatIsMissing) {
  app.Services();
  Start();
  app.Step();
  // One frame is too short for the metadata to arrive, so no hash may be stored yet.
  EXPECT_FALSE(ShelfData::HasShelfHash());
  ASSERT_TRUE(app.AdvanceUntil(IsReady));
  EXPECT_TRUE(ShelfData::HasShelfHash());
  EXPECT_EQ(ShelfData::GetBundleIdInfo("com.kelvora.lagoon").title, "Little Lagoon");

  Files::Delete(ShelfCache::GetShelfFilePath("com.kelvora.lagoon-icon.png"));
  Restart();
  EXPECT_TRUE(IsReady());
  EXPECT_EQ(Requests(kCatalogue), 0);
  EXPECT_EQ(Requests(kPictures), 3);
}

TEST_F(ShelfDataTest, AsksByStoreAndLanguage) {
  // Maps the app's language codes to those in the file names. Chinese is split by script, fr-CA
  // loses its region while pt-BR keeps it, and he and tl turn into other codes.
  const std::map<std::string, std::string> languages = {{"zh-CN", "zh-Hans"}, {"zh-HK", "zh-Hant"},
                                                        {"fr-CA", "fr"},      {"he", "iw"},
                                                        {"tl", "fil"},        {"pt-BR", "pt-BR"}};
  for (const auto& [ours, theirs] : languages) {
    EXPECT_THAT(ShelfData::GetShelfUrl(ours),
                testing::EndsWith("/shelf/v3/android/metadata." + theirs + ".json"));
  }
  Context::OverrideTargetStore(Store::STORE_AMAZON);
  EXPECT_THAT(ShelfData::GetShelfUrl(), testing::EndsWith("/amazon/metadata.en.json"));
}

TEST_F(ShelfDataTest, WithoutANetworkKeepsTryingQuietlyAndStoresNothing) {
  Start();
  app.Advance(5);
  // Three attempts fit into five seconds: one at the start and one after each pause of about two
  // seconds.
  EXPECT_EQ(std::ranges::count(app.LogLines(), "url: " + ShelfData::GetShelfUrl("en")), 3);
  EXPECT_FALSE(ShelfData::HasShelfHash());
  // The services appear without a restart, so a running retry has to pick them up.
  app.Services();
  EXPECT_TRUE(app.AdvanceUntil(IsReady));
}

TEST_F(ShelfDataTest, ARequestThatNeverEndsIsGivenUpAndTriedAgain) {
  const auto givenUp = [this] {
    return std::ranges::count_if(app.LogLines(), [](const std::string& line) {
      return line.find("Request timeout") != line.npos;
    });
  };
  for (const char* path : {kMetadata, kCatalogue, kPictures}) {
    SCOPED_TRACE(path);
    app.Services().Hold(path);
    Restart(15);
    // The log also holds the timeouts of earlier passes, so the count is taken at 15 seconds and
    // compared at 23. Exactly one more may have been added.
    const auto before = givenUp();
    app.Advance(8);
    EXPECT_EQ(givenUp(), before + 1);
    EXPECT_TRUE(app.Logged("Retrying: Download"));
    app.Services().Release();
    EXPECT_TRUE(app.AdvanceUntil(IsReady));
    // Removes the stored catalogue and a picture so that the next pass has to request them. With
    // both cached, the held path might never be asked for and no timeout would follow.
    Files::Delete(ShelfCache::GetShelfFilePath("catalogue.en.json"));
    Files::Delete(ShelfCache::GetShelfFilePath("com.kelvora.lagoon-icon.png"));
  }
}

TEST_F(ShelfDataTest, FallsBackToEnglishAtOnceAndThenEveryTwoSeconds) {
  Localization::SetCurrentLanguageCode("de");
  app.Services().Override(kMetadata, Reply::NotFound());
  Start();
  app.Advance(1);
  // The German file is missing, so English is asked for within the same second. Four seconds later
  // two more English attempts bring the count to three.
  EXPECT_EQ(Requests("*.de.json"), 1);
  EXPECT_EQ(Requests("*.en.json"), 1);
  app.Advance(4);
  EXPECT_EQ(Requests("*.en.json"), 3);
  app.Services().ClearOverrides();
  EXPECT_TRUE(app.AdvanceUntil(IsReady));
}

TEST_F(ShelfDataTest, UnusableMetadataStoresNoHash) {
  for (const char* data : {"", "file:///etc/passwd"}) {
    ServeMetadata("1", data);
    Restart();
    EXPECT_FALSE(ShelfData::HasShelfHash());
    // Neither address leads to a download, so the one request is that for the metadata.
    EXPECT_EQ(Requests("*"), 1);
  }
  EXPECT_TRUE(app.Logged("Invalid JSON"));
}

TEST_F(ShelfDataTest, KeepsOnlyACatalogueThatIsWholeAndOfTheCurrentHash) {
  ServeMetadata("old");
  ServeApps(Json::Array({Entry("a")}));
  Restart();
  ServeMetadata("new");
  for (const Reply& bad :
       {Reply::Text("{}", Reply::kServerError), Reply::Broken(), Reply::Text("<html>")}) {
    app.Services().Override(kCatalogue, bad);
    Restart();
    // The new hash is stored although the catalogue failed, and the shelf stays empty: the
    // catalogue of the old hash must not be shown under the new one.
    EXPECT_EQ(Preferences::GetString("shelf-hash"), "new");
    EXPECT_THAT(*ShelfData::apps, IsEmpty());
  }
  EXPECT_EQ(app.TakeErrors().size(), 1);

  // The hash is still the new one, yet the catalogue is fetched because no whole one was kept. The
  // null entry is dropped and b remains.
  ServeApps(Json::Array({Entry("b"), nullptr}));
  Restart();
  EXPECT_EQ(Ids(*ShelfData::apps), "b");
  // Cuts the stored file short. It cannot be parsed, so the catalogue has to be fetched again even
  // though the hash matches.
  Files::Write(ShelfCache::GetShelfFilePath("catalogue.en.json"), "{\"apps\": [");
  Restart();
  EXPECT_EQ(Ids(*ShelfData::apps), "b");
}

TEST_F(ShelfDataTest, AMalformedAppIsSkippedAndTheOthersAreShown) {
  Json huge = Entry("b");
  // About 1.1 trillion, more than a 32-bit integer holds. The app is kept and its score is limited
  // to 1,000,000.
  huge.Set("score", int64_t{1} << 40);
  Json wrongTitle = Entry("c");
  // A list where text is expected makes this entry unusable. With the plain string in the list,
  // that gives the two skipped apps counted below.
  wrongTitle.Set("title", Json::Array({"Little", "Woods"}));
  ServeApps(Json::Array({Entry("a"), "an app", huge, wrongTitle, Entry("d")}));
  Restart();
  EXPECT_TRUE(IsReady());
  EXPECT_EQ(Ids(*ShelfData::apps), "abd");
  EXPECT_EQ(ShelfData::GetBundleIdInfo("b").score, 1'000'000);
  EXPECT_TRUE(ShelfCache::Has("com.kelvora.woods-icon.png"));
  EXPECT_EQ(std::ranges::count_if(app.LogLines(),
                                  [](const std::string& line) {
                                    return line.find("Skipped a malformed app") != line.npos;
                                  }),
            2);
}

TEST_F(ShelfDataTest, NoKindOfMalformedAppTakesTheOthersOffTheShelf) {
  // Each is written out, since some are numbers that no JSON value here can hold.
  const auto with = [](const std::string& field, const std::string& value) {
    std::vector<std::pair<std::string, std::string>> fields = {
        {"bundleId", R"("b")"},
        {"icon", R"("com.kelvora.woods-icon.png")"},
        {"banner", R"("com.kelvora.woods-banner.png")"},
        {field, value}};
    std::string entry;
    for (const auto& [name, text] : fields) {
      if (name != field || text == value) {
        entry += (entry.empty() ? "{\"" : ",\"") + name + "\":" + text;
      }
    }
    return entry + "}";
  };
  const std::vector<std::string> bad = {
      "null",
      Entry("a").ToText(),
      "[" + Entry("b").ToText() + "]",
      with("bundleId", "{}"),
      with("bundleId", "null"),
      with("icon", R"(["x.png"])"),
      with("banner", "true"),
      with("countries", R"("US")"),
      with("countries", R"([["US"]])"),
      with("countries", R"({"US":1})"),
      with("score", R"("7")"),
      with("score", "2.5"),
      with("score", "-1e300"),
      with("score", "-99999999999999999999999"),
  };
  for (const std::string& entry : bad) {
    // Shows the end of the entry in a failure, where the altered field stands. The minimum keeps
    // the start from going below zero for short entries such as null.
    SCOPED_TRACE(entry.substr(entry.size() - std::min<size_t>(entry.size(), 60)));
    const std::string apps = Entry("a").ToText() + "," + entry + "," + Entry("d").ToText();
    app.Services().Override(
        kCatalogue, Reply::Text(R"({"badge":"com.kelvora.badge.png","apps":[)" + apps + "]}"));
    // Hashing the entry's text gives the case a hash of its own, so the catalogue is fetched again
    // and not taken from the previous case.
    ServeMetadata(std::to_string(std::hash<std::string>()(entry)));
    Restart();
    EXPECT_TRUE(IsReady());
    EXPECT_EQ(Ids(*ShelfData::apps), "ad");
  }
  // Only what it shows is left to the screen.
  app.Services().Override(
      kCatalogue,
      Reply::Json(Json::Object(
          {{"badge", "com.kelvora.badge.png"},
           {"apps",
            Json::Array({Entry("a"),
                         Json::Parse(with("title", "\"" + std::string(100'000, 't') + "\""))})}})));
  ServeMetadata("long");
  Restart();
  EXPECT_EQ(Ids(*ShelfData::apps), "ab");
}

TEST_F(ShelfDataTest, WaitsForPicturesThatAreSlowOrWrong) {
  app.Services().Hold(kPictures);
  Start();
  app.Advance(3);
  // A missing picture, a broken reply and a page in place of an image each keep the shelf from
  // being ready, and none may leave a file behind.
  for (const Reply& bad : {Reply::NotFound(), Reply::Broken(), Reply::Text("<html>")}) {
    app.Services().Override("*lagoon-icon.png", bad);
    app.Services().Release();
    app.Advance(3);
    EXPECT_FALSE(IsReady());
    EXPECT_FALSE(ShelfCache::Has("com.kelvora.lagoon-icon.png"));
  }
  app.Services().ClearOverrides();
  EXPECT_TRUE(app.AdvanceUntil(IsReady));
}

TEST_F(ShelfDataTest, NoNameLeavesTheCacheFolder) {
  // Lies beside the shelf's folder, where ../keep.png would lead.
  const auto outside = ShelfCache::shefPersistantDataPath().parent_path() / "keep.png";
  Files::Write(outside, "mine");
  Json climber = Entry("b");
  climber.Set("icon", "../keep.png");
  Json absolute = Entry("c");
  absolute.Set("banner", outside.string());
  ServeApps(Json::Array({Entry("../a"), climber, absolute, Entry("d")}), "../keep.png");
  Restart();
  EXPECT_EQ(Ids(*ShelfData::apps), "d");
  // These are the icon and banner of d. The other three apps are off the shelf, and the badge's
  // climbing name is not requested.
  EXPECT_EQ(Requests(kPictures), 2);

  // The catalogue's file name is taken from the end of its address, which here is two dots and so
  // no name inside the folder.
  ServeMetadata("1", "https://h/shelf/..");
  Restart();
  EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("is not a name inside")));
  EXPECT_EQ(Files::Read(outside), "mine");
}

TEST_F(ShelfDataTest, APictureThatCannotBeStoredDoesNotHoldBackTheOthers) {
  const auto blocked = ShelfCache::GetShelfFilePath("com.kelvora.woods-banner.png");
  // A folder under the picture's name makes storing the file fail. The shelf must still finish its
  // downloads.
  Files::CreateFolder(blocked);
  ServeApps(Json::Array({Entry("a")}));
  Restart();
  EXPECT_TRUE(app.Logged("Skipped the picture"));
  EXPECT_TRUE(*ShelfData::isAllShelfItemsDownloaded);
}

TEST_F(ShelfDataTest, AHugeSavedScoreDoesNotWrapAround) {
  ServeApps(Json::Array({Entry("a"), Entry("b")}));
  Restart();
  ShelfData::ShelfRotationLogic();
  // The largest 32-bit value: closing with b raises the score of a, and a plain addition would
  // turn it negative and put a behind b.
  Preferences::SetInt("score_a", INT32_MAX);
  EXPECT_EQ(Ids(ShelfData::ShelfRotationLogic()), "ab");
  ShelfData::OnCloseForParents("b");
  EXPECT_GT(Preferences::GetInt("score_a"), Preferences::GetInt("score_b"));
}

TEST_F(ShelfDataTest, RotatesByWhatIsOpenedPassedOverAndInstalled) {
  ServeApps(Json::Array({Entry("a"), Entry("b"), Entry("c")}));
  Restart();
  const auto scores = [] {
    return std::vector{Preferences::GetInt("score_a"), Preferences::GetInt("score_b"),
                       Preferences::GetInt("score_c")};
  };
  EXPECT_EQ(Ids(ShelfData::ShelfRotationLogic()), "abc");
  ShelfData::OnNotInstalledAppHasOpened("a");
  ShelfData::OnCloseForParents("a");
  EXPECT_THAT(scores(), ElementsAre(94, 98, 93));
  // Closing with b costs it two points, 98 to 96, and gives the others one: a goes from 94 to 95
  // and c from 93 to 94.
  ShelfData::OnCloseForParents("b");
  EXPECT_THAT(scores(), ElementsAre(95, 96, 94));

  Restart();
  // The saved scores 96, 95 and 94 set the order after the restart, highest first.
  EXPECT_EQ(Ids(ShelfData::ShelfRotationLogic()), "bac");
  // An installed app leaves the offer at the next call, with no restart in between.
  App::Get<platform::AndroidProfile>().installedPackages = {"c"};
  EXPECT_EQ(Ids(ShelfData::ShelfRotationLogic()), "ab");
}

TEST_F(ShelfDataTest, LimitsTheOfferBeforeItFiltersByCountry) {
  // Eight apps are served. The limit takes the first seven, a to g, and the country then removes
  // b, which leaves six. Filtering first would have let h move up into the free place.
  ServeApps(Json::Array({Entry("a", Json::Array({"US"})), Entry("b", Json::Array({"de", "fr"})),
                         Entry("c"), Entry("d"), Entry("e"), Entry("f"), Entry("g"), Entry("h")}));
  Restart();
  EXPECT_EQ(Ids(ShelfData::ShelfRotationLogic()), "acdefg");
}

}  // namespace
}  // namespace Kelvora::MoreApps
