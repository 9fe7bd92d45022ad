/*
 * Checks how a device's language tag, or a saved short code, becomes a supported language, a
 * resource folder and the interface language.
 */
#include "engine/content/ContentFiles.h"
#include "engine/core/Enum.h"
#include "engine/localization/Localization.h"
#include "foundations/locale/Locale.h"
#include "foundations/locale/LocaleHelper.h"
#include "platform/DeviceFacts.h"
#include "support/TestApp.h"

namespace {

void SetDeviceTag(const std::string& tag) {
  App::Get<platform::DeviceFacts>().culture = platform::Culture(tag);
}

TEST(Locale, MapsDeviceTagsToLanguages) {
  const TestApp app;
  // Each row holds the device tag, the supported language and the resource language. The last two
  // are worked out separately and can differ: "zh-CN" gives EnglishUS but chinese-simplified. The
  // withdrawn codes "in" and "iw" are still understood, and an empty tag means English.
  const std::vector<std::array<std::string, 3>> cases = {
      {"ru-RU", "Russian", "russian"},
      {"en-gb", "EnglishUK", "english"},
      {"es-AR", "Spanish", "spanish"},
      {"fr-CA", "French", "french"},
      {"pt-BR", "PortugueseBR", "portuguese-brazil"},
      {"pt-AO", "PortuguesePT", "portuguese"},
      {"fil-PH", "Filipino", "fillipino"},
      {"zh-Hant-HK", "ChineseTraditional", "chinese-traditional"},
      {"zh-CN", "EnglishUS", "chinese-simplified"},
      {"in-ID", "Indonesian", "indonesian"},
      {"iw-IL", "Hebrew", "hebrew"},
      {"", "EnglishUS", "english"},
  };
  for (const auto& [tag, supported, current] : cases) {
    SetDeviceTag(tag);
    EXPECT_EQ(EnumName(LocaleHelper::GetSupportedLanguage()), supported) << tag;
    EXPECT_EQ(Locale::CurrentLanguage(), current) << tag;
  }
}

TEST(Locale, ASavedCodeChoosesTheResources) {
  TestApp app;
  Locale::SetShortCode("de");
  // The code must survive a restart, so it has to be stored and not just held in memory.
  app.Relaunch();
  ContentFiles::Define("localization/german/hello", "{}");
  EXPECT_EQ(Locale::LocalizedPathForResources("hello"), "localization/german/hello");
  // No German "bye" was defined, so the path falls back to the English folder.
  EXPECT_EQ(Locale::LocalizedPathForResources("bye"), "localization/English/bye");
}

TEST(Locale, TheHelperSetsTheInterfaceLanguageWhenItStarts) {
  TestApp app;
  // Set before the helper is spawned, because it reads the device language when it starts.
  SetDeviceTag("pt-BR");
  app.Spawn("LocaleHelper: {}");
  app.Step();
  EXPECT_EQ(Localization::CurrentLanguageCode(), "pt-BR");
}

}  // namespace
