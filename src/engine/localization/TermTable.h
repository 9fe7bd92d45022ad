#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

/// The translations of one term.
struct Term {
  /// Without one of its own, a language takes that of its code without the region, then English.
  const std::string& In(std::string_view code) const;

  /// The languages that would fall back to another's words. A name, which has English alone,
  /// misses none; every other term lists every language, though British English may share
  /// English.
  std::vector<std::string_view> MissingLanguages() const;

  /// By language code. There is always an English one.
  std::map<std::string, std::string, std::less<>> translations;
};

/// One file of terms: a mapping from each term to its translations by language code.
class TermTable : public Asset {
 public:
  static Ref<TermTable> Load(const std::string& address);

  const std::map<std::string, Term, std::less<>>& Terms() const { return _terms; }

  /// Null when the table lacks the term.
  const Term* Find(std::string_view term) const;

 private:
  std::map<std::string, Term, std::less<>> _terms;
};

}  // namespace engine
