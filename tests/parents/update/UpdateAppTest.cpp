/*
 * Plays the intro against a test version service and checks whether the player reaches the menu or
 * meets an update prompt. Each test sets the service's reply before PlayIntro, because the check
 * runs during the intro. The outcome is read from the active scene, the opened links, the logged
 * errors and the analytics events. An accepted update is also kept in the preferences, from where
 * the next launch reports its arrival.
 */
#include <gmock/gmock.h>

#include "engine/content/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/layout/RectTransform.h"
#include "foundations/target/Context.h"
#include "parents/update/UpdateAppAnalytics.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopLinks.h"
#include "support/PassGate.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

namespace Kelvora::UpdateApp {
namespace {

using servers::Reply;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kCheck = "/version-manager/shared-api/check-version";

/// The installed build is 100.
Reply Builds(const std::string& minimum, const std::string& latest) {
  return Reply::Json(Json::Object({{"minimum_required", Json::Object({{"build", minimum}})},
                                   {"latest", Json::Object({{"build", latest}})}}));
}

class UpdateTest : public testing::Test {
 protected:
  // Four seconds take the intro to its end, with either the menu or the prompt showing if the
  // service answers promptly.
  void PlayIntro() {
    app.LoadScene("IntroScene");
    app.Advance(4);
  }

  static bool IsInMenu() { return Scenes::ActiveName() == "MainMenu"; }
  static const std::vector<std::string>& Opened() {
    return App::Get<platform::DesktopLinks>().Opened();
  }

  /// The prompt's events, each with its parameters, as "begin soft".
  static std::vector<std::string> Events() {
    constexpr std::string_view kPrefix = "update_popup_";
    std::vector<std::string> lines;
    for (const auto& event : App::Get<platform::DesktopAnalytics>().events) {
      if (event.name.starts_with(kPrefix)) {
        std::string& line = lines.emplace_back(event.name.substr(kPrefix.size()));
        for (const auto& parameter : event.parameters) {
          // std::get throws if a parameter holds something other than a string, so such an event
          // fails the test.
          line += " " + std::get<std::string>(parameter.value);
        }
      }
    }
    return lines;
  }

  TestApp app;
};

TEST_F(UpdateTest, ACurrentBuildGoesStraightOn) {
  app.Services();
  PlayIntro();
  EXPECT_TRUE(IsInMenu());
  EXPECT_TRUE(app.Logged("[UpdateAppService] Update status: None"));
  const servers::Request request = app.Services().Requests(kCheck).at(0);
  // Compared as text, so the order of the fields and the lack of spaces matter too.
  EXPECT_EQ(request.body,
            R"({"platform":"android","app_id":"com.kelvora.trekko","environment":"production"})");
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
}

TEST_F(UpdateTest, ABadAnswerKeepsNobodyFromPlaying) {
  // The last reply is well-formed Json, but "1e9" is not accepted as a build number. Read as a
  // number it would exceed 100 and force an update on everyone.
  for (const Reply& bad : {Reply::NotFound(), Reply::Broken(), Reply::Endless(),
                           Reply::Text("<html>"), Reply::Text("{}"), Builds("1e9", "200")}) {
    // The reply is replaced before the relaunch, so the new run meets it at its check.
    app.Services().Override(kCheck, bad);
    app.Relaunch();
    PlayIntro();
    EXPECT_TRUE(IsInMenu()) << bad.body.substr(0, 80);
    EXPECT_EQ(app.TakeErrors().size(), 1) << bad.body.substr(0, 80);
  }
}

TEST_F(UpdateTest, ALongAnswerIsQuotedOnlyInPart) {
  Json answer = Json::Parse(Builds("90", "100").body);
  answer.Set("notes", std::string(200'000, 'n'));
  app.Services().Override(kCheck, Reply::Json(answer));
  PlayIntro();
  EXPECT_TRUE(IsInMenu());
  // The reply is valid and some 200,000 characters long. Twice the excerpt size leaves room for
  // the words around the quoted part.
  EXPECT_LT(app.LongestLogLine(), 2 * Log::kExcerptBytes);
}

TEST_F(UpdateTest, ASlowServiceIsGivenFiveSeconds) {
  app.Services().Hold(kCheck);
  PlayIntro();
  // After 4 + 3.5 = 7.5 seconds the game still waits, and by 8.5 it has moved on, which fits a
  // five-second limit that starts about three seconds into the intro.
  EXPECT_FALSE(app.AdvanceUntil(IsInMenu, 3.5F));
  EXPECT_TRUE(app.AdvanceUntil(IsInMenu, 1));
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("[UpdateAppRequestDataService] Error: ")));
}

TEST_F(UpdateTest, ASoftPromptReportsEachAbsenceAndCanBePutOffOnce) {
  app.Services().Override(kCheck, Builds("100", "101"));
  PlayIntro();
  const auto widthOf = [](const char* name) {
    return RectTransform::Of(*World::FindObject("Buttons")->FindChild(name)).Width();
  };
  EXPECT_EQ(widthOf("Decline"), widthOf("Update"));
  // Losing focus with the prompt open counts as a decline, and coming back as a new beginning.
  App::Current().SetFocused(false);
  App::Current().SetFocused(true);
  // Back neither closes the soft prompt nor reports anything; the Decline button does both.
  app.PressBack();
  app.Tap("Buttons/Decline");
  ASSERT_TRUE(app.AdvanceUntil(IsInMenu, 1));
  // Once the menu is reached the prompt is over, so this loss of focus must add no event.
  App::Current().SetFocused(false);
  EXPECT_THAT(Events(),
              ElementsAre("begin soft", "user_decline soft", "begin soft", "skip_soft soft"));
}

TEST_F(UpdateTest, OnAWidePhoneThePromptsWordsGrowIntoTheSpareWidth) {
  app.Services().Override(kCheck, Builds("100", "101"));
  Localization::SetCurrentLanguageCode("de");
  PlayIntro();
  // The height of each text's letters as a share of the screen's.
  const auto shareOfHeight = [this](Vec2i size) {
    Screen::SetShape({.size = size});
    app.Step();
    // The buttons share one width, which the row holds however long their words.
    const Ref<GameObject> row = World::FindObject("Buttons");
    // The last button's right edge must stay within the row; the 0.01 allows for rounding of
    // floats.
    const float right = RectTransform::Of(*row->FindChild("Update")).WorldRect().max.x;
    EXPECT_LE(right, RectTransform::Of(*row).WorldRect().max.x + 0.01F) << size.x;
    std::vector<float> shares;
    for (const char* name : {"Title", "Reason", "Buttons/Update/Label"}) {
      const Ref<Text> text = World::FindObject("Panel")->FindChild(name)->Find<Text>();
      const Ref<CanvasScaler> scaler = Canvas::RootOf(text->Owner())->Owner().Find<CanvasScaler>();
      // The font size is in canvas units, and the scaler's factor for this screen turns it into
      // pixels. Divided by the screen's height it can be compared between screens.
      const float pixels = text->UpdateMesh().fontSize * scaler->ScaleFor(Vec2(size));
      shares.push_back(pixels / static_cast<float>(size.y));
    }
    return shares;
  };
  const std::vector<float> tablet = shareOfHeight({1024, 768});
  const std::vector<float> wide = shareOfHeight({1680, 720});
  for (size_t i = 0; i < tablet.size(); ++i) {
    // The wide screen has to gain more than 15 percent in relative letter height, for each of the
    // three texts.
    EXPECT_GT(wide[i], tablet[i] * 1.15F) << i;
  }
}

TEST_F(UpdateTest, AForcedPromptLeadsThroughTheGateToTheStoreOrQuits) {
  // Set before the intro, because the store decides both the platform named in the request and the
  // form of the link.
  Context::OverrideTargetStore(Store::STORE_AMAZON);
  app.Services().Override(kCheck, Builds("101", "101"));
  PlayIntro();
  EXPECT_THAT(app.Services().Requests(kCheck).at(0).body, HasSubstr(R"("platform":"amazon")"));
  app.Tap("Buttons/Update");
  app.Advance(1);
  app.PressBack();
  app.Advance(1);
  EXPECT_THAT(Opened(), IsEmpty());
  // Back at the gate returns to the forced prompt; it neither opens the store nor quits the game.
  EXPECT_FALSE(App::Current().IsQuitRequested());

  app.Tap("Buttons/Update");
  PassGate(app);
  EXPECT_THAT(Opened(), ElementsAre("amzn://apps/android?p=com.kelvora.trekko"));
  app.Tap("Buttons/Exit");
  EXPECT_TRUE(app.AdvanceUntil([] { return App::Current().IsQuitRequested(); }, 0.4F));
  EXPECT_FALSE(IsInMenu());
  // The first tap on Update is missing here, since acceptance is reported when the gate has been
  // passed and not when the button is tapped.
  EXPECT_THAT(Events(), ElementsAre("begin force", "accept_force force", "user_decline force"));
}

TEST_F(UpdateTest, AnAcceptedUpdateIsReportedWhenItHasArrived) {
  app.Services().Override(kCheck, Builds("1", "101"));
  PlayIntro();
  app.Tap("Buttons/Update");
  PassGate(app);
  EXPECT_THAT(Opened(), ElementsAre("market://details?id=com.kelvora.trekko"));
  // The record describes the build that was running at the time of acceptance, so that the next
  // launch can compare it with its own.
  EXPECT_EQ(
      Preferences::GetString("accepted-update"),
      R"({"UpdateAccept":true,"AppVersion":"1.0.0 | 100","VersionCode":100,"UpdateType":"soft"})");

  // Stands for an acceptance made on build 99. The running build 100 is newer, so the update
  // counts as arrived.
  Preferences::SetString(
      "accepted-update",
      R"({"UpdateAccept":true,"AppVersion":"0.9 | 99","VersionCode":99,"UpdateType":"soft"})");
  // Without the earlier reply no prompt appears, and the arrival is the one event of this launch.
  app.Services().ClearOverrides();
  app.Relaunch();
  PlayIntro();
  EXPECT_THAT(Events(), ElementsAre("app_updated soft 0.9 | 99 1.0.0 | 100"));
  // Reporting clears the acceptance, so a later launch does not report the same update again.
  EXPECT_FALSE(UpdateAppAnalytics::LoadPreviousVersionData().UpdateAccept);
}

TEST_F(UpdateTest, TheEditorDoesNotAsk) {
  app.Services();
  // Applies to the device of the next launch, hence the relaunch that follows.
  app.NextDevice().editor = true;
  app.Relaunch();
  PlayIntro();
  EXPECT_TRUE(IsInMenu());
  EXPECT_THAT(app.Services().Requests(kCheck), IsEmpty());
}

}  // namespace
}  // namespace Kelvora::UpdateApp
