/*
 * Turns a short language code into an English name and builds resource paths from that name. A
 * code saved in the preferences wins over the device's tag, which is first cut down to a short
 * code. Nothing is cached here, so a newly saved code counts from the next call.
 */
#include "foundations/locale/Locale.h"

#include <algorithm>
#include <array>

#include "engine/Scripting.h"
#include "engine/content/Assets.h"
#include "engine/core/Letters.h"
#include "engine/storage/Preferences.h"
#include "foundations/native/MyNativeBindings.h"

namespace {

/// Misspelt, but that is what devices have stored.
constexpr const char* _shortCodeKey = "shord-code";
constexpr const char* defaultLanguage = "English";

struct Language {
  std::string_view code;
  std::string_view name;
};

// Several codes may share a name, as iw and he do. The names also become folder names in lower
// case, so renaming one moves the place where its resources are sought.
constexpr auto ShortCodeOfLanguage = std::to_array<Language>({
    {"ar", "Arabic"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"en", "English"},
    {"et", "Estonian"},
    {"fil", "Fillipino"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"iw", "Hebrew"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"id", "Indonesian"},
    {"in", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"ms", "Malay"},
    {"nb", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"pt-BR", "Portuguese-Brazil"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"hr", "Croatian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"sr", "Serbian"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese-Simplified"},
    {"zh-Hans", "Chinese-Simplified"},
    {"zh-Hant", "Chinese-Traditional"},
    {"hu", "Hungarian"},
});

}  // namespace

std::string Locale::CurrentLanguage() {
  const auto* language = std::ranges::find(ShortCodeOfLanguage, GetShortCode(), &Language::code);
  return LowerCase(language != ShortCodeOfLanguage.end() ? language->name : defaultLanguage);
}

std::string Locale::GetDeviceShortCode() {
  return KXToolkitUtilities::NativeBindings::MyNativeBindings::GetPrefferedLanguage();
}

void Locale::SetShortCode(const std::string& code) {
  Preferences::SetString(_shortCodeKey, code);
}

std::string Locale::LocalizedPathForResources(const std::string& nameOfFile) {
  const auto pathIn = [&nameOfFile](const std::string& language) {
    return fmt::format("localization/{}/{}", language, nameOfFile);
  };
  const std::string localized = pathIn(CurrentLanguage());
  // With the code pt-BR, the folder tried first is localization/portuguese-brazil. The fallback
  // path is returned unchecked, so the caller must be ready for a missing resource.
  return Assets::Exists(localized) ? localized : pathIn(defaultLanguage);
}

std::string Locale::GetShortCode() {
  if (Preferences::HasKey(_shortCodeKey)) {
    // A saved code skips the shortening below. SetShortCode therefore needs a code exactly as the
    // table has it, or the language becomes English.
    return Preferences::GetString(_shortCodeKey);
  }
  const std::string tag = GetDeviceShortCode();
  // These codes are longer than two letters and would be lost in the cut below: zh-Hant-TW must
  // give zh-Hant, not zh, and fil-PH must give fil, not fi, which is Finnish. Other tags keep two
  // letters, so de-AT gives de. An empty tag stays empty and ends as English.
  for (const char* longCode : {"zh-Hans", "zh-Hant", "pt-BR", "fil"}) {
    if (tag.find(longCode) != std::string::npos) {
      return longCode;
    }
  }
  return tag.substr(0, 2);
}
