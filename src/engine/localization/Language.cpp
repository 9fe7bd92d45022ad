/*
 * Matches language names, codes and locale tags against a fixed table. OfLocale first replaces a
 * withdrawn code, then settles Chinese by script or region, and looks up other tags by their bare
 * language. Results point into the static table, so they stay valid and nobody frees them.
 */
#include "engine/localization/Language.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr bool kRightToLeft = true;

// English has to stay in front, because Language::English takes the first entry.
constexpr auto kLanguages = std::to_array<Language>({
    {"English", "en"},
    {"English (United Kingdom)", "en-GB"},
    {"Arabic", "ar", kRightToLeft},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese (Simplified)", "zh-CN"},
    {"Chinese (Traditional)", "zh-TW"},
    {"Croatian", "hr"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"Estonian", "et"},
    {"Filipino", "tl"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he", kRightToLeft},
    {"Hindi", "hi"},
    {"Hungarian", "hu"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Malay", "ms"},
    {"Malayalam", "ml"},
    {"Norwegian", "nb"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Portuguese (Brazil)", "pt-BR"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"Serbian", "sr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
});

/// Other names and codes that devices use, each with the code of ours that it means.
struct Synonym {
  std::string_view other;
  std::string_view code;
};

constexpr auto kSynonyms = std::to_array<Synonym>({
    {"Tagalog", "tl"},
    {"fil", "tl"},
    {"nn", "nb"},
    {"no", "nb"},
    {"sh", "hr"},
});

/// Language codes that were withdrawn, with the ones that replaced them.
constexpr auto kWithdrawnCodes = std::to_array<Synonym>({
    {"in", "id"},
    {"iw", "he"},
    {"ji", "yi"},
});

const Language* Find(std::string_view wanted, std::string_view Language::* property) {
  const auto* found = std::ranges::find(kLanguages, wanted, property);
  return found != kLanguages.end() ? found : nullptr;
}

// Names and codes share the synonym table, and each synonym leads to a code whichever property was
// asked for: "Tagalog" and "fil" both give Filipino.
const Language* FindWithSynonyms(std::string_view wanted, std::string_view Language::* property) {
  const auto* synonym = std::ranges::find(kSynonyms, wanted, &Synonym::other);
  return synonym != kSynonyms.end() ? Language::WithCode(synonym->code) : Find(wanted, property);
}

bool IsTraditionalChinese(std::string_view tag) {
  const auto has = [tag](std::string_view part) {
    return tag.find(part) != std::string_view::npos;
  };
  // An explicit "Hans" outweighs the region, so "zh-Hans-HK" is simplified while "zh-HK" is
  // traditional. A bare "zh" is simplified.
  return !has("Hans") && std::ranges::any_of(std::array{"Hant", "TW", "HK", "MO"}, has);
}

}  // namespace

std::span<const Language> Language::All() {
  return kLanguages;
}

const Language* Language::Named(std::string_view name) {
  // The full name is tried first, or "Portuguese (Brazil)" would end up as plain Portuguese.
  const Language* exact = FindWithSynonyms(name, &Language::name);
  return exact != nullptr ? exact : Find(name.substr(0, name.find(" (")), &Language::name);
}

const Language* Language::WithCode(std::string_view code) {
  return Find(code, &Language::code);
}

const Language* Language::OfLocale(std::string_view tag) {
  // Held in a local string, since WithoutRegion returns a view into it. "iw-IL" becomes "he-IL"
  // and finds Hebrew; "ji" becomes "yi", which is not listed, and gives null.
  const std::string current = WithCurrentLanguageCode(tag);
  // The table has no plain "zh" entry, so Chinese needs this choice.
  if (WithoutRegion(current) == "zh") {
    return WithCode(IsTraditionalChinese(current) ? "zh-TW" : "zh-CN");
  }
  return FindWithSynonyms(WithoutRegion(current), &Language::code);
}

std::string_view WithoutRegion(std::string_view code) {
  // Accepts both separators, as in "pt-BR" and "pt_BR". Without one, find_first_of gives npos and
  // the whole code is returned.
  return code.substr(0, code.find_first_of("-_"));
}

std::string WithCurrentLanguageCode(std::string_view tag) {
  const std::string_view language = WithoutRegion(tag);
  const auto* withdrawn = std::ranges::find(kWithdrawnCodes, language, &Synonym::other);
  if (withdrawn == kWithdrawnCodes.end()) {
    return std::string(tag);
  }
  // Only the language is exchanged: for "in-ID" the tail "-ID" is appended to "id".
  return std::string(withdrawn->code).append(tag.substr(language.size()));
}

}  // namespace engine
