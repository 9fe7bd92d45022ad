#pragma once

#include <string>

#include "engine/Scripting.h"

/// Sets the interface language to the device's when its scene starts.
class LocaleHelper : public Component {
 public:
  enum class SupportedLanguage {
    EnglishUS,
    Russian,
    Arabic,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Croatian,
    Czech,
    Danish,
    Dutch,
    EnglishUK,
    Estonian,
    Filipino,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Malay,
    Norwegian,
    Polish,
    PortuguesePT,
    PortugueseBR,
    Romanian,
    Serbian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Undefined,
  };

  /// By the most specific key that the device's tag begins with, in whole subtags.
  static SupportedLanguage GetSupportedLanguage();

 protected:
  void WhenStarted() override;

 private:
  static void SetLocalizationLanguage(SupportedLanguage language);
  static std::string GetLanguageName(SupportedLanguage language);
};
