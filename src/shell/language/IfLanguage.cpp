/*
 * Picks the interface language in two steps. A regional variant is tried first, from the current
 * language and the device's preferred tag; only without one does the device's culture decide,
 * through a prefix table that falls back to English.
 */
#include "shell/language/IfLanguage.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/Scripting.h"
#include "engine/localization/Localization.h"
#include "foundations/native/MyNativeBindings.h"
#include "platform/DeviceFacts.h"

using KXToolkitUtilities::NativeBindings::MyNativeBindings;

namespace {

struct CultureLanguage {
  std::string_view subtags;  ///< What the culture's name begins with.
  std::string_view language;
};

/// The first that fits counts, so scripts and regions stand before their language.
constexpr auto kLanguages = std::to_array<CultureLanguage>({
    {"pt-BR", "Portuguese (Brazil)"},
    {"zh-CN", "Chinese (Simplified)"},
    {"zh-Hans", "Chinese (Simplified)"},
    {"ar", "Arabic"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"et", "Estonian"},
    {"fi", "Finnish"},
    {"fil", "Filipino"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"hr", "Croatian"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lt", "Lithuanian"},
    {"lv", "Latvian"},
    {"ml", "Malayalam"},
    {"ms", "Malay"},
    {"nb", "Norwegian"},
    {"ne", "Hindi"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"sr", "Serbian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese (Traditional)"},
});

struct RegionalVariant {
  std::string_view currentCode;
  std::string_view preferredTag;
  std::string_view code;
};

// The codes must match exactly, on both sides. The row for "pt-PT" keeps the code as it is, but
// its match still stops `Configure` from going on to the culture.
constexpr auto kRegionalVariants = std::to_array<RegionalVariant>({
    {"pt", "pt-PT", "pt"},
    {"pt", "pt-BR", "pt-BR"},
    {"en", "en-GB", "en-GB"},
});

std::string_view LanguageOf(const std::string& culture) {
  for (const auto& [subtags, language] : kLanguages) {
    // The hyphen keeps a short code from claiming a longer one: "fil-PH" does not begin with
    // "fi-", so it passes Finnish and reaches Filipino. "pt-PT" passes the "pt-BR" row and matches
    // "pt", while "zh-Hans-CN" stops at "zh-Hans" before the plain "zh".
    if (culture == subtags || culture.starts_with(std::string(subtags) + "-")) {
      return language;
    }
  }
  return "English";
}

}  // namespace

void IfLanguage::Configure() {
  // The result depends on the language that is current at the time of the call, so a language set
  // earlier can decide whether a variant applies.
  if (!SetRegionalLanguage()) {
    Localization::SetCurrentLanguage(LanguageOf(App::Get<platform::DeviceFacts>().culture.Name()));
  }
}

bool IfLanguage::SetRegionalLanguage() {
  const std::string current = Localization::CodeOfLanguage(Localization::CurrentLanguage());
  const std::string preferred = MyNativeBindings::GetPrefferedLanguage();
  for (const RegionalVariant& variant : kRegionalVariants) {
    if (variant.currentCode == current && variant.preferredTag == preferred) {
      Localization::SetCurrentLanguageCode(variant.code);
      return true;
    }
  }
  // Also reached when the current code is already a regional one such as "pt-BR", since the table
  // starts only from "pt" and "en".
  return false;
}
