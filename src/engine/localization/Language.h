#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A language that the interface can be in. The lookups give null when they find none.
struct Language {
  /// English comes first; it stands in for every missing translation.
  static std::span<const Language> All();
  static const Language& English() { return All().front(); }

  /// A name with a region that is not listed, such as "English (United States)", finds the
  /// language without it.
  static const Language* Named(std::string_view name);

  /// Only the exact code.
  static const Language* WithCode(std::string_view code);

  /// The language of a locale tag such as "pt-BR" or "zh-Hant-HK", leaving the region aside.
  static const Language* OfLocale(std::string_view tag);

  std::string_view name;
  std::string_view code;
  bool rightToLeft = false;
};

/// "pt" for "pt-BR".
std::string_view WithoutRegion(std::string_view code);

/// The tag with the current code of a language that older devices name by a withdrawn one:
/// "id-ID" for "in-ID", "he" for "iw". Every other tag stays as it is.
std::string WithCurrentLanguageCode(std::string_view tag);

}  // namespace engine
