#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class Font;
class TermTable;

/// The language of the interface, and the terms of every `terms.yaml` in the content. Languages
/// go by their English names, such as "Portuguese (Brazil)", and by codes, such as "pt-BR".
class Localization {
 public:
  /// A name or code that is unknown or disabled changes nothing.
  static std::string CurrentLanguage();
  static void SetCurrentLanguage(std::string_view name);
  static std::string CurrentLanguageCode();
  static void SetCurrentLanguageCode(std::string_view code);

  /// Fires after the current language has become another.
  static Signal<>& LanguageChanged();

  /// The name of the device's language without its region, or "Unknown".
  static std::string DeviceLanguage();

  /// The device tells its locale, such as "de-AT", at launch; the interface starts in its language.
  static void SetDeviceLocale(std::string_view tag);

  /// The enabled ones, in the same order.
  static std::vector<std::string> Languages();
  static std::vector<std::string> LanguageCodes();
  static void SetLanguageEnabled(std::string_view name, bool enabled);

  /// Each is empty for what is unknown.
  static std::string CodeOfLanguage(std::string_view name);
  static std::string LanguageOfCode(std::string_view code);

  /// Empty for an unknown term. A language that lacks a translation gets the English one.
  static std::string Translate(std::string_view term);
  static std::string Translate(std::string_view term, std::string_view languageCode);

  /// The font whose address is the term's translation; empty for an unknown term.
  static Ref<Font> FontOf(std::string_view term);

  /// Adds terms from elsewhere than a `terms.yaml`. Throws when one of them is already defined.
  static void AddTerms(const Ref<TermTable>& table);
};

}  // namespace engine
