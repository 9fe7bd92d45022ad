/*
 * Plays a parent's visit to the area from end to end and checks what is shown, requested and left
 * on disk. A visit asks for metadata, then for the document it names, then for that document's
 * pictures, and the tests break this chain at one link after another. Relaunching keeps the data
 * folder, so a second visit shows what was cached by the first. Headings, request counts and the
 * cache folder are the evidence.
 */
#include "engine/audio/Playback.h"
#include "engine/content/Scenes.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/kit/StateButton.h"
#include "parents/AreaTest.h"
#include "parents/area/ForParentsController.h"
#include "parents/seasonal/ThematicPopUp.h"
#include "services/MakerServices.h"
#include "support/PassGate.h"

namespace {

using KelvoraUtils::KXToolkitAppIntegration::ForParents::ForParentsSettings;
using KelvoraUtils::KXToolkitUIElements::UIKit::StateButton;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr size_t kPictureCount = 6;
// The two headings tell the sources apart: the first appears while no downloaded document has been
// accepted, the second once one has.
constexpr const char* kBuiltInHeading = "Welcome to Trekko";
constexpr const char* kRemoteHeading = "Hello from Kelvora";
constexpr const char* kMenuTune = "sounds/music/menu";

class ForParentsControllerTest : public AreaTest {
 protected:
  // Holds data.json and the pictures side by side. A picture's file is named after its address,
  // with the slash written as %2f and .png added, so pictures/home.png becomes
  // pictures%2fhome.png.png.
  static Files::Path Cache() { return AppFolders::PersistentData() / "parental"; }

  void LaunchToMenu() {
    app.LoadScene("IntroScene");
    AwaitMenu();
  }

  // ASSERT_TRUE ends this helper and not the test that called it, so a menu that never comes is
  // followed by further failures. The two extra seconds let the menu settle before it is tapped.
  void AwaitMenu() {
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
    app.Advance(2);
  }

  // Needs the main menu on screen, since it starts from the menu's own button and goes through the
  // gate as a parent would.
  void EnterThroughGate() {
    app.Tap("Parents");
    PassGate(app);
    AwaitParentsPages(app);
    app.Advance(1);
  }
};

TEST_F(ForParentsControllerTest, AParentReadsThePagesAndSwitchesTheMusicOffForGood) {
  LaunchToMenu();
  EXPECT_GT(Playback::GainOf(kMenuTune), 0.01F);
  EnterThroughGate();
  app.Tap("Offer/Decline");
  app.Advance(1);
  EXPECT_TRUE(Shows(kRemoteHeading));
  EXPECT_EQ(RequestsFor("/apps-parents-page/for-parents/android/metadata.json"), 1);
  EXPECT_EQ(RequestsFor(kPictures), kPictureCount);
  GoTo("Our apps");
  EXPECT_TRUE(Shows("Now with birthday cakes"));
  GoTo("Settings");
  app.Tap("Music/Control/Switch");
  app.Step();
  EXPECT_LT(Playback::GainOf(kMenuTune), 0.001F);
  app.PressBack();
  AwaitMenu();

  app.Relaunch();
  app.Services().ForgetRequests();
  LaunchToMenu();
  EXPECT_LT(Playback::GainOf(kMenuTune), 0.001F);
  EnterThroughGate();
  EXPECT_TRUE(Shows(kRemoteHeading));
  GoTo("FAQ");
  EXPECT_TRUE(Shows("What age is Trekko for?"));
  // The counts are unsigned, so a sum of zero means that neither the document nor a picture was
  // requested. Metadata is left out of the sum.
  EXPECT_EQ(RequestsFor(kData) + RequestsFor(kPictures), 0);
  GoTo("Settings");
  EXPECT_TRUE(World::FindObject("Music")->FindInChildren<StateButton>()->IsPressedState());
}

TEST_F(ForParentsControllerTest, TheBackKeyClosesOneThingAtATime) {
  LaunchToMenu();
  std::string events;
  // Both handlers append to one string, so the order and any repeat of the events show up in a
  // single comparison.
  ForParentsController::OnForParentsOpen->Subscribe(App::Current(), [&] { events += "open "; });
  ForParentsController::OnForParentsClose->Subscribe(App::Current(), [&] { events += "close"; });
  app.Tap("Parents");
  app.Advance(1);
  app.PressBack();
  app.Advance(1);
  // No quit panel has come up in the gate's place.
  ASSERT_TRUE(TestApp::CanTouch(*World::FindObject("Parents")));

  EnterThroughGate();
  EXPECT_TRUE(App::Get<platform::OrientationSettings>().allowPortrait);
  app.PressBack();
  app.Advance(1);
  EXPECT_FALSE(ThematicPopUp::Instance->IsPopupShowed());
  // Neither the gate that was backed out of nor the back press inside the area has added an event:
  // the gate did not count as opening, and the press closed the pop-up while the area stayed open.
  EXPECT_EQ(events, "open ");

  app.Tap("Holder/Back");
  AwaitMenu();
  EXPECT_EQ(events, "open close");
  EXPECT_FALSE(App::Get<platform::OrientationSettings>().allowPortrait);
}

TEST_F(ForParentsControllerTest, PressingBackAgainWhileItClosesDoesNotLeadBackIn) {
  LaunchToMenu();
  EnterThroughGate();
  app.Tap("Offer/Decline");
  app.Advance(1);
  app.Tap("Holder/Back");
  // Twelve frames after the tap, the back key arrives while the area is still on its way out. Two
  // seconds later the menu must still be the active scene.
  app.Step(12);
  app.PressBack();
  app.Advance(2);
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST_F(ForParentsControllerTest, WithoutAnAnswerThePagesShowWhatTheyHad) {
  app.Services().Override(kMetadata, servers::Reply::Broken());
  OpenParentsArea(app);
  EXPECT_TRUE(Shows(kBuiltInHeading));
  GoTo("FAQ");
  EXPECT_TRUE(Shows("How does my child play?"));

  // A good visit in between leaves a downloaded document behind. When the metadata breaks again,
  // that document is shown and not the built-in one.
  app.Services().ClearOverrides();
  OpenParentsArea(app);
  app.LoadScene("IntroScene");
  app.Services().Override(kMetadata, servers::Reply::Broken());
  OpenParentsArea(app);
  EXPECT_TRUE(Shows(kRemoteHeading));
  EXPECT_THAT(app.TakeErrors(), Not(IsEmpty()));
}

TEST_F(ForParentsControllerTest, ARequestThatNeverEndsIsGivenUpAfterTwentySeconds) {
  // Holding the metadata stalls the first link of the chain, holding the pictures a later one. At
  // 15 seconds nothing may be reported yet, and at 15 + 6 = 21 the limit of twenty has passed.
  for (const char* path : {kMetadata, kPictures}) {
    SCOPED_TRACE(path);
    app.Services().Hold(path);
    app.Relaunch();
    app.LoadScene("ForParents");
    app.Advance(15);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
    app.Advance(6);
    EXPECT_THAT(app.TakeErrors(), Contains(HasSubstr("Request timeout")));
    app.Services().Release();
  }
}

TEST_F(ForParentsControllerTest, WhatIsMissingFromTheCacheIsFetchedAgain) {
  OpenParentsArea(app);
  // With one picture gone, the document is still taken from the cache and one picture is
  // requested.
  Files::Delete(Cache() / "pictures%2fhome.png.png");
  VisitAfterRelaunch();
  EXPECT_EQ(RequestsFor(kData), 0);
  EXPECT_EQ(RequestsFor(kPictures), 1);

  // Losing the document is reported by the visit that finds it missing. The visit after that must
  // show the downloaded heading again.
  Files::Delete(Cache() / "data.json");
  VisitAfterRelaunch();
  EXPECT_THAT(app.TakeErrors(), Contains(HasSubstr("NO such a file")));
  VisitAfterRelaunch();
  EXPECT_TRUE(Shows(kRemoteHeading));
}

TEST_F(ForParentsControllerTest, ADocumentIsKeptOnlyOnceAllItsPicturesHaveArrived) {
  app.Services().Override("*/lagoon-1.png", servers::Reply::NotFound());
  app.LoadScene("ForParents");
  app.Advance(2);
  EXPECT_EQ(app.TakeErrors().size(), 1);
  EXPECT_FALSE(Files::Exists(Cache() / "data.json"));

  app.Services().ClearOverrides();
  VisitAfterRelaunch();
  // Five of the six pictures were stored by the first visit although the document was not, so one
  // request completes the set and data.json can be written.
  EXPECT_EQ(RequestsFor(kPictures), 1);
  EXPECT_TRUE(Files::Exists(Cache() / "data.json"));
}

TEST_F(ForParentsControllerTest, ADocumentThatChangedOnlyItsWordsIsKeptToo) {
  OpenParentsArea(app);
  Json document = Json::Parse(Files::Read(Cache() / "data.json"));
  Json home = document["homepage"];
  home.Set("title", "News for parents");
  document.Set("homepage", home);
  Serve(kData, document.ToText());
  // The reply is built per request because root and data must carry the origin the app called. The
  // new md5 makes the app fetch the document again.
  app.Services().Override(kMetadata, [](const servers::Request& request) {
    const std::string root = request.origin + "/apps-parents-page/for-parents";
    return servers::Reply::Json(
        Json::Object({{"md5", "words"}, {"root", root}, {"data", root + "/data.json"}}));
  });
  // Expected document requests per visit: one for the changed words, then none. If the new
  // document were not kept for want of new pictures, the second visit would ask again.
  for (const size_t documentRequests : {1, 0}) {
    VisitAfterRelaunch();
    EXPECT_TRUE(Shows("News for parents"));
    EXPECT_EQ(RequestsFor(kData), documentRequests);
    EXPECT_EQ(RequestsFor(kPictures), 0);
  }
}

TEST_F(ForParentsControllerTest, PicturesWhoseAddressesEndAlikeKeepTheirOwnFiles) {
  Serve(kData, R"({"homepage": {"title": "Hi", "md5": "h", "path": "pictures/home.png"},
    "cross-promotion": [{"title": "App", "url": "https://a.example/", "button_title": "Go",
      "icon_md5": "s", "button_icon": "other/home.png"}], "faq": []})");
  const std::string icon =
      Files::Read(servers::ServiceFolders::BesideProgram().baked / "parents/pictures/store.0.png");
  app.Services().Override("*/other/home.png", servers::Reply::Bytes(icon, "image/png"));
  // Searches inactive images too, since a picture may sit on a page that is not open. Gives 0 when
  // no texture has that name, which matches neither expected width.
  const auto widthOf = [](const std::string& path) {
    for (const Ref<Image>& image : World::FindAll<Image>(Search::All)) {
      const Ref<Sprite> sprite = image->GetSprite();
      if (sprite && sprite->GetTexture()->Name() == path) {
        return sprite->GetTexture()->Width();
      }
    }
    return 0;
  };
  for (int visit = 0; visit < 2; ++visit) {
    VisitAfterRelaunch();
    EXPECT_EQ(widthOf("pictures/home.png"), 888) << visit;
    EXPECT_EQ(widthOf("other/home.png"), 96) << visit;
  }
  // Each visit forgets earlier requests, so this zero concerns the second one: both pictures came
  // from the cache, and the differing widths show that neither overwrote the other.
  EXPECT_EQ(RequestsFor("*/home.png"), 0);
}

TEST_F(ForParentsControllerTest, APictureWithAVeryLongAddressIsCachedAllTheSame) {
  const std::string icon =
      Files::Read(servers::ServiceFolders::BesideProgram().baked / "parents/pictures/store.0.png");
  // The first path is 313 characters and the second 428, longer than the 255 bytes that common
  // file systems allow for a name. The third is shorter, but its accented letters take two bytes
  // each in UTF-8.
  const std::vector<std::string> paths = {
      "pictures/" + std::string(300, 'l') + ".png",
      "pictures/home.png?signature=" + std::string(400, 's'),
      "pictures/" + std::string(60, 'u') + "éééééééééééééééééééééééééééééé.png",
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path.substr(0, 40));
    app.Services().ClearOverrides();
    Serve(kData, R"({"homepage": {"title": "Hi", "md5": "h", "path": ")" + path +
                     R"("}, "cross-promotion": [], "faq": []})");
    app.Services().Override("*/for-parents/pictures/*", servers::Reply::Bytes(icon, "image/png"));
    // The path's length serves as the hash, 313 and then 428, so each case counts as a new
    // document and not as the one cached before.
    app.Services().Override(
        kMetadata, [hash = std::to_string(path.size())](const servers::Request& request) {
          const std::string root = request.origin + "/apps-parents-page/for-parents";
          return servers::Reply::Json(
              Json::Object({{"md5", hash}, {"root", root}, {"data", root + "/data.json"}}));
        });
    VisitAfterRelaunch();
    EXPECT_EQ(RequestsFor(kPictures), 1);
    VisitAfterRelaunch();
    EXPECT_EQ(RequestsFor(kPictures), 0);
    EXPECT_TRUE(Files::Exists(Cache() / "data.json"));
  }
}

TEST_F(ForParentsControllerTest, AMalformedDocumentChangesNothingAndEndsTheWait) {
  // Covers text that is not JSON, addresses that point at local files, values of the wrong type, a
  // picture path ending in two dots, and a metadata record served where the document belongs.
  const std::pair<const char*, const char*> cases[] = {
      {kMetadata, "<html>"},
      {kMetadata, R"({"md5": "1", "root": "https://a.example", "data": "file:///etc/passwd"})"},
      {kMetadata, R"({"md5": "1", "root": "file:///", "data": "https://a.example/data.json"})"},
      {kData, "[1]"},
      {kData, R"({"homepage": 7, "faq": {}})"},
      {kData, R"({"homepage": {"title": "Up", "md5": "1", "path": "pictures/.."}})"},
      {kData,
       R"({"md5": "2", "root": "https://a.example", "data": "https://a.example/for-parents/data.json"})"}};
  for (const auto& [path, body] : cases) {
    SCOPED_TRACE(body);
    app.Services().ClearOverrides();
    Serve(path, body);
    VisitAfterRelaunch();
    EXPECT_TRUE(Shows(kBuiltInHeading));
    EXPECT_THAT(app.TakeErrors(), Not(IsEmpty()));
    // The pattern matches metadata and document alike, so two is one request for each. More would
    // mean retries or pictures fetched for a refused document.
    EXPECT_LE(RequestsFor("*/for-parents/*"), 2);
    EXPECT_THAT(Files::List(Cache()), IsEmpty());
  }
}

TEST_F(ForParentsControllerTest, APictureThatClimbsIsStillCachedInsideTheFolder) {
  Serve(kData, R"({"cross-promotion": [], "faq": [3, {"question": "Kept?", "answer": "Yes"}],
    "homepage": {"title": "Hi", "md5": "1", "path": "../for-parents/pictures/home.png"}})");
  OpenParentsArea(app);
  // The slashes are encoded, so the two leading dots are merely part of one file name and do not
  // lead to the parent folder.
  EXPECT_TRUE(Files::Exists(Cache() / "..%2ffor-parents%2fpictures%2fhome.png.png"));
  GoTo("FAQ");
  EXPECT_TRUE(Shows("Kept?"));
  // The number 3 in the faq list is reported and passed over, while the question after it is still
  // shown.
  EXPECT_THAT(app.TakeErrors(), Contains(HasSubstr("malformed record")));
}

TEST_F(ForParentsControllerTest, WithNoRoomForTheCacheThePagesShowWhatArrived) {
  // A plain file in the folder's place makes creating the folder fail.
  Files::Write(Cache(), "");
  OpenParentsArea(app);
  EXPECT_TRUE(Shows(kRemoteHeading));
  EXPECT_TRUE(app.Logged("[ParentalCache] Not kept: Cannot create"));
}

TEST_F(ForParentsControllerTest, TheStartPageIsTheActiveOneOrElseTheFirstVisible) {
  const auto settings = ForParentsSettings::FromResources(nullptr);
  // Hiding the active page takes it out of the menu, and the area starts on the first page left.
  settings->HiddenPages = {settings->ActivePage};
  OpenParentsArea(app);
  EXPECT_FALSE(World::FindObject("Items")->FindChild("Home"));
  EXPECT_TRUE(Shows("More from Kelvora"));

  using KelvoraUtils::KXToolkitAppIntegration::ForParents::PageData;
  // A visible active page wins over the first visible one, so the start moves to the questions.
  settings->ActivePage = Assets::Load<PageData>("parents/pages/faq/entry");
  OpenParentsArea(app);
  EXPECT_TRUE(Shows("Questions"));
  EXPECT_FALSE(Shows("More from Kelvora"));
}

}  // namespace
