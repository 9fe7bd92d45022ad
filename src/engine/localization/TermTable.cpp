/*
 * Reads a file of terms into one block of text, with a small entry for each translation that says
 * where it lies and in which language. A `Term` is a range of those entries, and finds its text
 * through the table. `Load` calls `Read` for each term, which appends to both stores and then
 * trims its own range. Terms and the views they return point into the table, so they are good no
 * longer than it is.
 */
#include "engine/localization/TermTable.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/content/ContentFiles.h"
#include "engine/localization/Language.h"

namespace engine {
namespace {

constexpr std::string_view kBritishEnglish = "en-GB";
// The largest size that `Entry::size` can hold, 65535 bytes.
constexpr std::size_t kLongestTranslation = std::numeric_limits<std::uint16_t>::max();
/// What the allocator keeps beside each block, and a map beside each of its entries.
constexpr std::size_t kBlockOverhead = 16;
constexpr std::size_t kNodeLinks = 32;
constexpr std::size_t kShortString = 15;

std::string_view CodeOf(std::uint16_t language) {
  return Language::All()[language].code;
}

std::uint16_t IndexOf(const Language& language) {
  // Works by the distance between addresses, so the reference must be to an element of
  // `Language::All()` itself and not to a copy.
  return static_cast<std::uint16_t>(&language - Language::All().data());
}

/// What a string holds outside itself.
std::size_t Outside(const std::string& text) {
  // A capacity of 30 counts as 30 + 1 for the terminator + 16 = 47 bytes; up to 15 the text is
  // taken to lie within the string.
  return text.capacity() > kShortString ? text.capacity() + 1 + kBlockOverhead : 0;
}

}  // namespace

std::string_view Term::In(std::string_view code) const {
  // The outer loop goes by preference: "pt-BR" is sought in the whole range before "pt", and "pt"
  // before English. A translation that is present but empty ends the search too.
  for (const std::string_view candidate : {code, WithoutRegion(code), Language::English().code}) {
    for (std::uint32_t index = _first; index < _first + _count; ++index) {
      const TermTable::Entry& entry = _table->_entries[index];
      if (CodeOf(entry.language) == candidate) {
        return _table->TextOf(entry);
      }
    }
  }
  return {};
}

bool Term::Has(std::string_view code) const {
  const auto entries = std::span(_table->_entries).subspan(_first, _count);
  return std::ranges::any_of(
      entries, [code](const TermTable::Entry& entry) { return CodeOf(entry.language) == code; });
}

std::vector<std::string_view> Term::MissingLanguages() const {
  std::vector<std::string_view> missing;
  // `Read` insists on English, so a single entry is the English one.
  if (_count == 1) {
    return missing;
  }
  for (const Language& language : Language::All()) {
    if (!Has(language.code) && language.code != kBritishEnglish) {
      missing.push_back(language.code);
    }
  }
  return missing;
}

std::vector<Term::Translation> Term::Translations() const {
  std::vector<Translation> translations;
  for (const TermTable::Entry& entry : std::span(_table->_entries).subspan(_first, _count)) {
    translations.push_back({CodeOf(entry.language), _table->TextOf(entry)});
  }
  return translations;
}

Ref<TermTable> TermTable::Load(const std::string& address) {
  const Node document = ContentFiles::Document(address);
  const Ref<TermTable> table = Make<TermTable>();
  for (const auto& [name, translations] : document.Entries()) {
    table->Read(name, translations);
  }
  // Both stores grew by appending; their spare room is given back once the last term is in.
  table->_text.shrink_to_fit();
  table->_entries.shrink_to_fit();
  return table;
}

void TermTable::Read(const std::string& name, const Node& translations) {
  // Entries of a term are appended together, so this index and a count describe them. An index
  // stays right when the vector moves its storage, where a pointer would not.
  const auto first = static_cast<std::uint32_t>(_entries.size());
  for (const auto& [code, translation] : translations.Entries()) {
    const Language* language = Language::WithCode(code);
    if (language == nullptr) {
      // `Fail` is relied on not to return, as `language` is dereferenced below.
      translation.Fail("unknown language code '" + code + "'");
    }
    const std::string text = translation.Text();
    if (text.size() > kLongestTranslation) {
      translation.Fail("a translation is longer than " + std::to_string(kLongestTranslation));
    }
    _entries.push_back({.offset = static_cast<std::uint32_t>(_text.size()),
                        .size = static_cast<std::uint16_t>(text.size()),
                        .language = IndexOf(*language)});
    _text += text;
  }
  const auto own = std::span(_entries).subspan(first);
  // In the order of their codes, as they were listed before; the first of a code counts.
  std::ranges::stable_sort(own, {}, [](const Entry& entry) { return CodeOf(entry.language); });
  // `unique` drops neighbours alone, so it needs the sort above. With `first` at 10 and the codes
  // de, en, de, the range sorts to de, de, en, shrinks to de, en, and the vector ends at 12.
  // Entries carry their own offsets, so moving them leaves the text alone.
  const auto repeated = std::ranges::unique(own, {}, &Entry::language);
  _entries.resize(first + static_cast<std::size_t>(repeated.begin() - own.begin()));
  const Term term(*this, first, static_cast<std::uint32_t>(_entries.size()) - first);
  if (!term.Has(Language::English().code)) {
    translations.Fail("a term needs an English translation");
  }
  _terms.emplace(name, term);
}

std::string_view TermTable::TextOf(const Entry& entry) const {
  return std::string_view(_text).substr(entry.offset, entry.size);
}

const Term* TermTable::Find(std::string_view term) const {
  const auto found = _terms.find(term);
  return found != _terms.end() ? &found->second : nullptr;
}

std::size_t TermTable::HeldBytes() const {
  // The two overheads are for the text's block and the entries' block. Each map node below adds
  // its links, its pair, its own overhead and any name too long to lie within its string.
  std::size_t bytes = _text.capacity() + _entries.capacity() * sizeof(Entry) + 2 * kBlockOverhead;
  for (const auto& [name, term] : _terms) {
    bytes +=
        kNodeLinks + sizeof(std::pair<const std::string, Term>) + kBlockOverhead + Outside(name);
  }
  return bytes;
}

}  // namespace engine
