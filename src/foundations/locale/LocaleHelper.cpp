/*
 * Matches the device's language tag to a supported language at the start and hands that language's
 * name to the localization system. One table serves both steps: from tag to language by the
 * longest matching key, and from language to name by the first entry found. No saved choice is
 * consulted here, so each start sets the language anew from the device.
 */
#include "foundations/locale/LocaleHelper.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Letters.h"
#include "engine/localization/Localization.h"
#include "foundations/native/MyNativeBindings.h"

namespace {

using enum LocaleHelper::SupportedLanguage;

struct Mapping {
  std::string_view key;
  LocaleHelper::SupportedLanguage language;
  // Passed to SetCurrentLanguage as it stands, so it has to be spelt as the localization data
  // spells it.
  std::string_view name;
};

/// The first entry stands in for whatever is not listed.
constexpr auto languageMapping = std::to_array<Mapping>({
    {"en-US", EnglishUS, "English (United States)"},
    {"ru", Russian, "Russian"},
    {"ar", Arabic, "Arabic"},
    {"bg", Bulgarian, "Bulgarian"},
    {"ca", Catalan, "Catalan"},
    {"zh-Hans", ChineseSimplified, "Chinese (Simplified)"},
    {"zh-Hant", ChineseTraditional, "Chinese (Traditional)"},
    {"hr", Croatian, "Croatian"},
    {"cs", Czech, "Czech"},
    {"da", Danish, "Danish"},
    {"nl", Dutch, "Dutch"},
    {"en-GB", EnglishUK, "English (United Kingdom)"},
    {"et", Estonian, "Estonian"},
    {"fil", Filipino, "Filipino"},
    {"fi", Finnish, "Finnish"},
    {"fr", French, "French"},
    {"de", German, "German"},
    {"el", Greek, "Greek"},
    {"he", Hebrew, "Hebrew"},
    {"hi", Hindi, "Hindi"},
    {"hu", Hungarian, "Hungarian"},
    {"id", Indonesian, "Indonesian"},
    {"it", Italian, "Italian"},
    {"ja", Japanese, "Japanese"},
    {"ko", Korean, "Korean"},
    {"lv", Latvian, "Latvian"},
    {"lt", Lithuanian, "Lithuanian"},
    {"ms", Malay, "Malay"},
    {"no", Norwegian, "Norwegian"},
    {"nb", Norwegian, "Norwegian"},
    {"pl", Polish, "Polish"},
    {"pt", PortuguesePT, "Portuguese (Portugal)"},
    {"pt-PT", PortuguesePT, "Portuguese (Portugal)"},
    {"pt-BR", PortugueseBR, "Portuguese (Brazil)"},
    {"ro", Romanian, "Romanian"},
    {"sr", Serbian, "Serbian"},
    {"sk", Slovak, "Slovak"},
    {"sl", Slovenian, "Slovenian"},
    {"es", Spanish, "Spanish"},
    {"sv", Swedish, "Swedish"},
    {"th", Thai, "Thai"},
    {"tr", Turkish, "Turkish"},
    {"uk", Ukrainian, "Ukrainian"},
    {"vi", Vietnamese, "Vietnamese"},
});

bool BeginsWithSubtags(std::string_view tag, std::string_view key) {
  // The hyphen added to both sides makes a match end with a whole subtag: "fil-ph-" does not start
  // with "fi-", but "fi-fi-" does. It also lets a tag equal to its key match. Case does not
  // matter.
  return (LowerCase(tag) + "-").starts_with(LowerCase(key) + "-");
}

}  // namespace

LocaleHelper::SupportedLanguage LocaleHelper::GetSupportedLanguage() {
  const std::string tag =
      KXToolkitUtilities::NativeBindings::MyNativeBindings::GetPrefferedLanguage();
  Log::Info("!!!MyNativeBindings.GetPrefferedLanguage(): {}", tag);

  // The empty key is shorter than those in the table, so the first match replaces it. Without a
  // match, as for en-AU, EnglishUS stays.
  Mapping best{"", EnglishUS, ""};
  for (const Mapping& mapping : languageMapping) {
    // Comparing lengths makes the result independent of the table's order: pt-BR matches both pt
    // and pt-BR, and the longer key wins wherever it stands.
    if (mapping.key.size() > best.key.size() && BeginsWithSubtags(tag, mapping.key)) {
      best = mapping;
    }
  }
  if (!best.key.empty()) {
    Log::Info("key: {} : {}", best.key, tag);
  }
  return best.language;
}

void LocaleHelper::WhenStarted() {
  const SupportedLanguage language = GetSupportedLanguage();
  Log::Info("!!!Language Detected: {}", EnumName(language));
  SetLocalizationLanguage(language);
}

void LocaleHelper::SetLocalizationLanguage(SupportedLanguage language) {
  Localization::SetCurrentLanguage(GetLanguageName(language));
  // Logs what the localization system reports after the change, not the name that was asked for.
  Log::Info(Localization::CurrentLanguage());
}

std::string LocaleHelper::GetLanguageName(SupportedLanguage language) {
  // Norwegian and PortuguesePT have two keys each but the same name under both, so the first entry
  // found will do. Undefined has no entry and gets the name in the first row, which therefore has
  // to stay in step with the EnglishUS default in GetSupportedLanguage.
  const auto* mapping = std::ranges::find(languageMapping, language, &Mapping::language);
  return std::string(mapping != languageMapping.end() ? mapping->name
                                                      : languageMapping.front().name);
}
