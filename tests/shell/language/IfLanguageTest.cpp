/*
 * Starts a new app for each row with a given device culture and a current language code, boots the
 * game and checks which code is current afterwards.
 */
#include "engine/localization/Localization.h"
#include "support/BootGame.h"

namespace {

TEST(IfLanguage, TheBootstrapperChoosesByTheDevicesCulture) {
  struct Case {
    std::string culture;
    std::string codeBefore;
    std::string codeAfter;
  };
  // A row reads culture, code before, code after. The code before matters: en-GB stays regional
  // when en was current, but from de it gives plain en.
  const std::vector<Case> cases{
      {"pt-PT", "pt", "pt"},      {"pt-BR", "pt", "pt-BR"}, {"pt-BR", "en", "pt-BR"},
      {"en-GB", "en", "en-GB"},   {"en-GB", "de", "en"},    {"en-AU", "en", "en"},
      {"zh-TW", "en", "zh-TW"},   {"zh-CN", "en", "zh-CN"}, {"zh-Hans-SG", "en", "zh-CN"},
      {"fil", "en", "tl"},        {"fi-FI", "en", "fi"},    {"ne-NP", "en", "hi"},
      {"sr-Latn-RS", "en", "sr"}, {"kok-IN", "de", "en"},   {"is-IS", "de", "en"},
      {"in-ID", "en", "id"},      {"in", "en", "id"},       {"iw-IL", "en", "he"}};
  for (const auto& [culture, codeBefore, codeAfter] : cases) {
    TestApp app({}, {.locale = culture});
    Localization::SetCurrentLanguageCode(codeBefore);
    BootGame(app);
    EXPECT_EQ(Localization::CurrentLanguageCode(), codeAfter) << culture;
  }
}

}  // namespace
