#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A language with its script and region, named by a tag such as "pt-BR" or "sr-Latn-RS".
class Culture {
 public:
  /// Older devices name some languages by withdrawn codes, "in-ID" or "iw-IL"; they are kept by
  /// their current ones, "id-ID" and "he-IL".
  explicit Culture(std::string_view tag = "en-US");

  /// From a desktop locale name such as "pt_BR.UTF-8"; "C" and the like give "en-US".
  static Culture FromSystemName(std::string_view name);

  const std::string& Name() const { return _tag; }
  /// The tag's first part: "pt", "fil".
  std::string Language() const;
  /// The two-letter region, or empty.
  std::string Region() const;
  /// The region's ISO 3166 code, "BRA"; "ZZZ" when there is no region, or no such one.
  std::string ThreeLetterRegion() const;

  /// The ISO 639-2 code, "por"; "und" for a language that is not known here.
  std::string ThreeLetterLanguage() const;

 private:
  std::string _tag;
};

}  // namespace platform
