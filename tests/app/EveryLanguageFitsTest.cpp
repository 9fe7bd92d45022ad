/*
 * Measures laid-out text instead of comparing pictures: TextsThatOverflow walks the enabled texts
 * in the world and names those with a line outside its box, and a test expects that list to be
 * empty. The suite runs once per screen shape, and inside each test the languages take turns.
 * CheckWhatIsShown switches language under a screen that is already open, while the parents' area
 * is opened anew for each language.
 */
#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Json.h"
#include "engine/text/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "foundations/back/QuitGamePopup.h"
#include "parents/seasonal/ThematicPopUp.h"
#include "support/BootGame.h"
#include "support/OpenParentsArea.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

namespace {

/// In canvas units: what rounding may add.
constexpr float kSlack = 2;

/// The parents' area's menu items, by the names that they have in every language.
constexpr auto kParentsPages = std::to_array<std::string_view>(
    {"Home", "Our apps", "More games", "FAQ", "Downloads", "Settings"});

// The slack applies on each side by itself, so a box from 0 to 100 holds a line from -2 to 102 but
// not one that ends at 103.
bool Holds(const Rect& box, const Rect& line) {
  return line.min.x >= box.min.x - kSlack && line.max.x <= box.max.x + kSlack &&
         line.min.y >= box.min.y - kSlack && line.max.y <= box.max.y + kSlack;
}

/// The shown texts whose lines run out of their boxes, each as its object's name and its words.
std::vector<std::string> TextsThatOverflow() {
  std::vector<std::string> overflowing;
  for (const Ref<Text>& text : World::FindAll<Text>()) {
    // Hidden texts would give false alarms, since nobody sees them run over.
    if (!text->IsActiveAndEnabled() || text->GetText().empty()) {
      continue;
    }
    const Rect box = text->GetRect().LocalRect();
    // The mesh is brought up to date here, so that the lines belong to the present words and
    // language and not to those of an earlier layout.
    const std::vector<TextLine>& lines = text->UpdateMesh().lines;
    if (!std::ranges::all_of(lines,
                             [&](const TextLine& line) { return Holds(box, line.bounds); })) {
      overflowing.push_back(text->Owner().Name() + ": " + text->GetText());
    }
  }
  return overflowing;
}

/// Tablets, phones and wide phones lying down, and a phone upright.
class EveryLanguage : public testing::TestWithParam<Vec2i> {
 protected:
  EveryLanguage()
      : app({.screen = {.size = GetParam(), .cutOut = {}},
             .dataFolder = {},
             .contentFolders = {},
             .startTime = {}}) {
    app.Services();
  }

  /// In each language in turn, for screens whose words follow the language as they are shown.
  void CheckWhatIsShown(const std::string& screen) {
    for (const std::string& code : Localization::LanguageCodes()) {
      Localization::SetCurrentLanguageCode(code);
      // The step lets the screen take up the new language before its texts are measured.
      app.Step();
      EXPECT_THAT(TextsThatOverflow(), testing::IsEmpty()) << screen << " in " << code;
    }
    // The next screen in the same test is then opened in English, whichever language came last in
    // the list.
    Localization::SetCurrentLanguageCode("en");
  }

  TestApp app;
};

TEST_P(EveryLanguage, FitsEveryPageOfTheParentsArea) {
  // The reply must be in place before the area is first opened, or its requests could be answered
  // otherwise.
  app.Services().Override("*/metadata.json", servers::Reply::NotFound());
  for (const std::string& code : Localization::LanguageCodes()) {
    Localization::SetCurrentLanguageCode(code);
    OpenParentsArea(app);
    for (const std::string_view page : kParentsPages) {
      // Looked up again for each page and language, because OpenParentsArea runs anew in every
      // round and an item from an earlier one may be gone.
      const Ref<GameObject> item =
          World::FindObject("Screen")->FindChild("Frame/Menu/Scroll/Items/" + std::string(page));
      // Upright, the menu folds away.
      if (!TestApp::CanTouch(*item)) {
        app.Tap("OpenMenu");
        app.Advance(0.5F);
      }
      app.Tap(item);
      app.Advance(0.5F);
      EXPECT_THAT(TextsThatOverflow(), testing::IsEmpty()) << page << " in " << code;
    }
    app.TakeErrors();
  }
}

TEST_P(EveryLanguage, FitsTheSeasonalOfferTheShelfAndTheQuitPanel) {
  app.LoadScene("ForParents");
  app.Advance(1);
  // Without this the check could pass with no offer on the screen, as texts that aren't shown
  // can't overflow.
  ASSERT_TRUE(ThematicPopUp::Instance->IsPopupShowed());
  CheckWhatIsShown("the seasonal offer");

  app.LoadScene("ShelfScene");
  app.Advance(1);
  CheckWhatIsShown("the shelf");

  BootGame(app);
  app.LoadScene("MainMenu");
  app.Advance(1);
  app.PressBack();
  app.Advance(1);
  ASSERT_TRUE(QuitGamePopup::Instance->IsPopupShowed());
  CheckWhatIsShown("the quit panel");
}

TEST_P(EveryLanguage, FitsBothUpdatePrompts) {
  // The installed build is 100.
  for (const std::string minimum : {"100", "101"}) {
    const Json builds = Json::Object({{"build", "101"}});
    app.Services().Override(
        "/version-manager/shared-api/check-version",
        servers::Reply::Json(Json::Object(
            {{"minimum_required", Json::Object({{"build", minimum}})}, {"latest", builds}})));
    app.Relaunch();
    app.LoadScene("IntroScene");
    app.Advance(4);
    ASSERT_TRUE(World::FindObject("Buttons")) << minimum;
    CheckWhatIsShown("the update prompt for " + minimum);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryLanguage,
                         testing::Values(Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(1680, 720),
                                         Vec2i(720, 1280)),
                         [](const auto& shape) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // hence "1024x768" with a plain x.
                           return std::to_string(shape.param.x) + "x" +
                                  std::to_string(shape.param.y);
                         });

}  // namespace
