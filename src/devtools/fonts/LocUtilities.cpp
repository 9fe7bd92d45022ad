#include "devtools/fonts/LocUtilities.h"

#include <locale>
#include <set>

#include "engine/localization/Language.h"
#include "engine/localization/TermTable.h"
#include "engine/text/fonts/Utf8.h"
#include "engine/text/layout/StyledText.h"

namespace CoreUtils::FontsGeneration {
namespace {

/// Empty when the term has none for that language, with its region or without.
std::string_view OwnTranslation(const engine::Term& term, std::string_view code) {
  const bool translated = term.Has(code) || term.Has(engine::WithoutRegion(code));
  return translated ? term.In(code) : std::string_view();
}

std::set<char32_t> InBothCases(const std::set<char32_t>& characters) {
  // It knows the cases of every script, and the habits of no language.
  const std::locale invariant("C.UTF-8");
  std::set<char32_t> both;
  for (const char32_t character : characters) {
    both.insert(std::tolower(static_cast<wchar_t>(character), invariant));
    both.insert(std::toupper(static_cast<wchar_t>(character), invariant));
  }
  return both;
}

}  // namespace

std::string LocUtilities::GetCharacters(std::string_view languageCode, bool caseSensitive,
                                        const engine::TermTable& table) {
  // Right-to-left scripts are shaped as they are drawn, so their plain letters are all it takes.
  std::set<char32_t> characters;
  for (const auto& [name, term] : table.Terms()) {
    const auto text = engine::StyledText::FromMarkup(OwnTranslation(term, languageCode));
    characters.insert(text.characters.begin(), text.characters.end());
  }
  if (!caseSensitive) {
    characters = InBothCases(characters);
  }
  return engine::EncodeUtf8(std::u32string(characters.begin(), characters.end()));
}

}  // namespace CoreUtils::FontsGeneration
