/*
 * Opens the parents area and works its pages by name: products, galleries, questions, downloads
 * and settings. A test that needs its own document, content, settings or language puts them in
 * place before the area opens, so that the pages are built from them. Results are read from the
 * objects in the scene, from stored preferences, or from what the desktop platform recorded, such
 * as opened links, alerts and started activities.
 */
#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/graphics/Sprite.h"
#include "engine/localization/Localization.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/preferences/AppPrefs.h"
#include "foundations/shared/GameEvent.h"
#include "foundations/shared/Variables.h"
#include "parents/AreaTest.h"
#include "parents/pages/DownloadsContent.h"
#include "parents/pages/PageFiller.h"
#include "parents/pages/SettingsController.h"
#include "parents/seasonal/ThematicMode.h"
#include "platform/desktop/DesktopAlerts.h"
#include "platform/desktop/android/AndroidState.h"

namespace {

using namespace KelvoraUtils::KXToolkitAppIntegration::ForParents;
using KelvoraUtils::KXToolkitUtilities::AppUtils::Variables::IntVariable;
using testing::ElementsAre;

class PagesTest : public AreaTest {
 protected:
  // Both arguments are pasted as they are between the brackets of a JSON array. Several entries
  // need their own commas, and an empty string gives an empty array.
  void ServeDocument(const std::string& products, const std::string& faq = "") {
    Serve(kData, R"({"homepage": {"title": "Hi", "md5": "h", "path": "pictures/home.png"},
      "cross-promotion": [)" +
                     products + R"(], "faq": [)" + faq + "]}");
  }

  // Dereferences the result, so the object has to exist. Tests for absence call World::FindObject
  // themselves.
  static GameObject& Named(const std::string& name) { return *World::FindObject(name); }
};

TEST_F(PagesTest, ProductsThatShareAnAddressAndAnIconAllWork) {
  const std::string product = R"({"title": "App", "url": "https://a.example/", "button_title": "Go",
    "icon_md5": "i", "button_icon": "pictures/store.png"})";
  ServeDocument(product + "," + product);
  OpenParentsArea(app);
  GoTo("Our apps");
  // Two products fill two text blocks, so a third must not exist.
  EXPECT_FALSE(World::FindObject("TextBlock3"));
  for (const std::string block : {"TextBlock1", "TextBlock2"}) {
    const auto icon = Named(block).FindChild("IconButton/Icon")->Find<Image>();
    EXPECT_EQ(icon->GetSprite()->GetTexture()->Name(), "pictures/store.png");
  }

  app.Tap("TextBlock1/IconButton");
  // Scrolls the second product into reach, and the wait lets the scrolling come to rest before the
  // tap.
  app.Drag({900, 100}, {900, 700});
  app.Advance(3);
  app.Tap("TextBlock2/IconButton");
  app.Advance(2);
  EXPECT_THAT(OpenedLinks(), ElementsAre("https://a.example/", "https://a.example/"));
}

TEST_F(PagesTest, GalleriesFillTogetherWhenTheLastPictureHasArrived) {
  // A function and not a stored reference, because the scene is loaded twice and the gallery has
  // to be looked up again in the new one.
  const auto firstGallery = [] { return Named("ImageBlock1").FindChild("Holder/Gallery"); };
  app.Services().Override("*/lagoon-2.png", servers::Reply::NotFound());
  ThematicMode::SaveChoice(false);
  app.LoadScene("ForParents");
  GoTo("Our apps");
  EXPECT_EQ(app.TakeErrors().size(), 1);
  // One missing picture is enough to keep the gallery invisible, even though others, such as
  // kitchen-1, are not the ones that failed.
  EXPECT_EQ(firstGallery()->Find<CanvasGroup>()->Alpha(), 0);

  app.Services().ClearOverrides();
  OpenParentsArea(app);
  GoTo("Our apps");
  EXPECT_EQ(firstGallery()->Find<CanvasGroup>()->Alpha(), 1);
  const auto shown = firstGallery()->FindChild("Pictures")->Child(1).Find<Image>();
  EXPECT_EQ(shown->GetSprite()->GetTexture()->Name(), "pictures/kitchen-1.png");
}

TEST_F(PagesTest, AQuestionUnfoldsAndTheWebLinksOfItsAnswerOpen) {
  // The link's words are long because the tap on the answer lands in the middle of the text; a
  // short link would be missed.
  ServeDocument("", R"({"question": "One", "answer": "First"}, {"question": "Two",
    "answer": "<link=\"https://a.example/\">A link that is long enough to reach the middle</link>"})");
  OpenParentsArea(app);
  GoTo("FAQ");
  // Rows count from 0, so two questions make Row0 and Row1.
  EXPECT_FALSE(World::FindObject("Row2"));
  EXPECT_FALSE(Shows("A link"));
  app.Tap("Row1/Header");
  app.Step();
  app.Tap("Row1/Answer/Text");
  EXPECT_THAT(OpenedLinks(), ElementsAre("https://a.example/"));
  // Only web addresses are kept: of the two links the ftp one is dropped.
  EXPECT_THAT(
      Pages::PageFiller::ExtractUrls(R"(<link="ftp://a">a</link><link="http://b">b</link>)"),
      ElementsAre("http://b"));
}

TEST_F(PagesTest, ADownloadGoesOnASecondTapOrWithAllAfterAQuestion) {
  // Load hands out the same content object that the page reads, so what is set here appears on the
  // page, and the page's deletions are announced through it.
  const auto content = Assets::Load<Pages::DownloadsContent>("parents/pages/downloads/content");
  const auto icon = Assets::Load<Sprite>("parents/pages/downloads/worlds#forest");
  content->SetPageContent("Yours", "", {{"a", icon}, {"b", icon}, {"c", icon}});
  std::vector<std::string> deleted;
  content->OnDelete.Subscribe(content, [&](const std::string& key) { deleted.push_back(key); });
  OpenParentsArea(app);
  GoTo("Downloads");

  app.Tap("Downloaded/a");
  app.Advance(2.5F);
  // The first tap has lapsed after 2.5 seconds, so this one counts as a first tap again and
  // deletes nothing. The next one follows at once and deletes a.
  app.Tap("Downloaded/a");
  EXPECT_TRUE(deleted.empty());
  app.Tap("Downloaded/a");
  // This only raises the question. Until its first button is pressed the list still holds just a;
  // then the remaining two go, the last one first.
  app.Tap("DeleteAll");
  EXPECT_THAT(deleted, ElementsAre("a"));
  App::Get<platform::DesktopAlerts>().Press(0);
  app.Step();
  EXPECT_THAT(deleted, ElementsAre("a", "c", "b"));
}

TEST_F(PagesTest, TheSoundSwitchAppliesAndAnnouncesEachChange) {
  OpenParentsArea(app);
  GoTo("Settings");
  std::vector<bool> announced;
  SettingsController::OnSFXTogglePressed->Subscribe(App::Current(),
                                                    [&](bool isOn) { announced.push_back(isOn); });
  // The sound starts switched on, so the first tap turns it to 0 and the second back to 1. Both
  // kinds of sound must follow.
  for (const float volume : {0.0F, 1.0F}) {
    app.Tap("Sounds/Control/Switch");
    EXPECT_EQ(SimpleSoundPlayer::GlobalVolume(SoundKind::Sound), volume);
    EXPECT_EQ(SimpleSoundPlayer::GlobalVolume(SoundKind::Interface), volume);
    // The default of -1 tells a volume that was never stored from a stored 0.
    EXPECT_EQ(AppPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, -1), volume);
  }
  EXPECT_THAT(announced, ElementsAre(false, true));
}

TEST_F(PagesTest, TheRemindersButtonOpensTheSystemsSettings) {
  OpenParentsArea(app);
  GoTo("Settings");
  app.Tap("Reminders/Action/Button");
  app.Advance(0.5F);
  // On this platform the system's settings show up as one recorded activity start.
  EXPECT_EQ(App::Get<platform::AndroidRecord>().startedActivities.size(), 1);
}

TEST_F(PagesTest, TheSettingsChooseTheRowsAndOneOrientationIsAlwaysPressed) {
  const auto settings = ForParentsSettings::FromResources(nullptr);
  // Takes effect because the settings are changed before the area opens; the Sounds row is then
  // left out.
  settings->HasSFXSwitch = false;
  settings->HasOrientationButtons = true;
  OpenParentsArea(app);
  GoTo("Settings");
  EXPECT_FALSE(Shows("Sounds"));

  const auto isPressed = [](const char* name) {
    return Named(name)
        .Find<KelvoraUtils::KXToolkitUIElements::UIKit::StateButton>()
        ->IsPressedState();
  };
  // Serves as a counter: the listener adds 1 to this variable whenever the orientation event is
  // raised.
  ContentFiles::Define("turns", "{type: IntVariable}");
  const auto turns = Assets::Load<IntVariable>("turns");
  app.Spawn(R"(GameEventListener: {_event: parents/pages/settings/orientation-changed,
                                    _response: ["turns:IntVariable.ApplyChange": 1]})");
  app.Tap("Buttons/Horizontal");
  EXPECT_TRUE(isPressed("Horizontal") && !isPressed("Vertical"));
  // Horizontal was already the pressed one, so tapping it raises no event. Vertical then raises
  // one, and tapping it again neither releases the button nor counts, which leaves 1 at the end.
  EXPECT_EQ(turns->Value(), 0);
  app.Tap("Buttons/Vertical");
  EXPECT_TRUE(!isPressed("Horizontal") && isPressed("Vertical"));
  app.Tap("Buttons/Vertical");
  EXPECT_EQ(turns->Value(), 1);
}

TEST_F(PagesTest, TheBuiltInWordsSpeakTheCurrentLanguage) {
  // Without metadata from the server the pages fall back on their built-in words. The failed
  // request is the one error taken at the end.
  app.Services().Override(kMetadata, servers::Reply::NotFound());
  Localization::SetCurrentLanguageCode("de");
  OpenParentsArea(app);
  EXPECT_TRUE(Shows("Willkommen bei Trekko"));
  EXPECT_TRUE(Shows("Datenschutz"));
  GoTo("FAQ");
  EXPECT_TRUE(Shows("Wie spielt mein Kind?"));
  EXPECT_TRUE(Shows("Wählen Sie eine Welt"));
  // The answer is still folded, so the search has to include inactive objects.
  const Ref<Text> lastAnswer = Named("Row5").FindChild("Answer")->FindInChildren<Text>(Search::All);
  EXPECT_THAT(lastAnswer->GetText(), testing::StartsWith("Öffnen Sie Google Play"));
  GoTo("Settings");
  EXPECT_TRUE(Shows("Einstellungen"));
  EXPECT_TRUE(Shows("Musik"));
  // Makes sure that the English word has not been left beside the German one.
  EXPECT_FALSE(Shows("Music"));
  EXPECT_EQ(app.TakeErrors().size(), 1);
}

}  // namespace
