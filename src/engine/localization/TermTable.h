#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

class Node;
class TermTable;

/// The translations of one term, which lie in its table's one block of text.
class Term {
 public:
  struct Translation {
    std::string_view code;
    std::string_view text;
  };

  /// Without one of its own, a language takes that of its code without the region, then English.
  std::string_view In(std::string_view code) const;
  /// Whether it has one of its own for exactly that code.
  bool Has(std::string_view code) const;

  /// The languages that would fall back to another's words. A name, which has English alone,
  /// misses none; every other term lists every language, though British English may share
  /// English.
  std::vector<std::string_view> MissingLanguages() const;

  /// By language code. There is always an English one.
  std::vector<Translation> Translations() const;

 private:
  friend class TermTable;

  Term(const TermTable& table, std::uint32_t first, std::uint32_t count)
      : _table(&table), _first(first), _count(count) {}

  const TermTable* _table;
  std::uint32_t _first;
  std::uint32_t _count;
};

/// One file of terms: a mapping from each term to its translations by language code. Every
/// language's are kept, though only one is shown at a time, so they are kept as one block of text.
class TermTable : public Asset {
 public:
  static Ref<TermTable> Load(const std::string& address);

  const std::map<std::string, Term, std::less<>>& Terms() const { return _terms; }

  /// Null when the table lacks the term.
  const Term* Find(std::string_view term) const;

  /// Of memory, counting what each block of the allocator's keeps for itself.
  std::size_t HeldBytes() const;

 private:
  friend class Term;

  /// Where a translation lies in the block, and of which language.
  struct Entry {
    std::uint32_t offset = 0;
    std::uint16_t size = 0;
    std::uint16_t language = 0;
  };

  void Read(const std::string& name, const Node& translations);
  std::string_view TextOf(const Entry& entry) const;

  std::string _text;
  std::vector<Entry> _entries;
  std::map<std::string, Term, std::less<>> _terms;
};

}  // namespace engine
