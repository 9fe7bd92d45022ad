#include "engine/localization/TermTable.h"

#include "engine/content/ContentFiles.h"
#include "engine/localization/Language.h"

namespace engine {
namespace {

constexpr std::string_view kBritishEnglish = "en-GB";

Term ReadTerm(const Node& node) {
  Term term;
  for (const auto& [code, translation] : node.Entries()) {
    if (Language::WithCode(code) == nullptr) {
      translation.Fail("unknown language code '" + code + "'");
    }
    term.translations.emplace(code, translation.Text());
  }
  if (!term.translations.contains(Language::English().code)) {
    node.Fail("a term needs an English translation");
  }
  return term;
}

}  // namespace

const std::string& Term::In(std::string_view code) const {
  for (const std::string_view candidate : {code, WithoutRegion(code)}) {
    if (const auto found = translations.find(candidate); found != translations.end()) {
      return found->second;
    }
  }
  return translations.at(std::string(Language::English().code));
}

std::vector<std::string_view> Term::MissingLanguages() const {
  std::vector<std::string_view> missing;
  if (translations.size() == 1) {
    return missing;
  }
  for (const Language& language : Language::All()) {
    if (!translations.contains(language.code) && language.code != kBritishEnglish) {
      missing.push_back(language.code);
    }
  }
  return missing;
}

Ref<TermTable> TermTable::Load(const std::string& address) {
  const Node document = ContentFiles::Document(address);
  const Ref<TermTable> table = Make<TermTable>();
  for (const auto& [name, translations] : document.Entries()) {
    table->_terms.emplace(name, ReadTerm(translations));
  }
  return table;
}

const Term* TermTable::Find(std::string_view term) const {
  const auto found = _terms.find(term);
  return found != _terms.end() ? &found->second : nullptr;
}

}  // namespace engine
