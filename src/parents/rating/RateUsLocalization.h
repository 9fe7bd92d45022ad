#pragma once

#include <string>

/// The words of the alert that asks for a rating, in the current language or else in English.
class RateUsLocalization {
 public:
  static std::string GetDefaultLanguageRateUsTitle();
  static std::string GetDefaultLanguageRateUsDescription();
  static std::string GetDefaultLanguageRateUsNow();
  static std::string GetDefaultLanguageRateUsLater();
};
