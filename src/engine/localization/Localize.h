#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

/// Keeps the `Text` on its object in the current language, from a text term and a font term.
class Localize : public Component {
 public:
  static void Describe(Schema<Localize>& schema);

  const std::string& TextTerm() const { return _term; }
  const std::string& FontTerm() const { return _fontTerm; }

  /// Localises at once. An empty or unknown term leaves the text, or the font, as it is.
  void SetTerms(std::string term, std::string fontTerm);
  void LocalizeNow();

  /// Whether it localises when it wakes, enabled or not.
  void SetLocalizeOnAwake(bool localize) { _localizeOnAwake = localize; }

  /// Whether it localises every time that it is enabled, and not just when the language is new.
  void SetAlwaysForce(bool force) { _alwaysForce = force; }

 protected:
  void WhenAwake() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  std::string Formatted(std::string translation) const;

  std::string _term;
  std::string _fontTerm;
  /// The translation takes the place of "{}" in it, as words do between tags.
  std::string _format;
  bool _localizeOnAwake = true;
  bool _alwaysForce = false;
  std::string _shownLanguage;
};

}  // namespace engine
