/*
 * Checks that the D and F keys step back and forward through the languages in the editor, and do
 * nothing elsewhere.
 */
#include "../OpenLauncher.h"
#include "engine/localization/Localization.h"

namespace {

TEST(LocalizationChecker, StepsRoundTheLanguagesFromTheFirstButNotWhileTyping) {
  TestApp app({}, {.locale = "de-DE", .editor = true});
  OpenLauncher(app);
  const std::vector<std::string> all = Localization::Languages();
  // The game starts in German, yet the first press lands on the first language. From there D wraps
  // to the last one, and F wraps round to the first again.
  for (const auto& [key, language] :
       {std::pair{Key::D, all[0]}, {Key::D, all.back()}, {Key::F, all[0]}, {Key::F, all[1]}}) {
    app.PressKey(key);
    EXPECT_EQ(Localization::CurrentLanguage(), language);
  }
  app.Tap("ReportTab");
  app.Tap("Description");
  // The description field has the focus now, so the key is typed and the language stays.
  app.PressKey(Key::F);
  EXPECT_EQ(Localization::CurrentLanguage(), all[1]);
}

TEST(LocalizationChecker, IsGoneOutsideTheEditor) {
  TestApp app({}, {.locale = "de-DE"});
  OpenLauncher(app);
  app.PressKey(Key::F);
  EXPECT_EQ(Localization::CurrentLanguage(), "German");
  EXPECT_FALSE(World::FindObject("LanguageKeys"));
}

}  // namespace
