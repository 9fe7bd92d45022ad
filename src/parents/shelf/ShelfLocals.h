#pragma once

#include <string>

namespace Kelvora::MoreApps {

/// The words on the shelf's items, in the current language or else in English.
class ShelfLocals {
 public:
  static std::string GetDefaultLanguageOpen();
  static std::string GetDefaultLanguageGetNow();
  static std::string GetDefaultLanguageFeatured();
  /// Whether those are stored leftmost character first, against the order of reading.
  static bool IsInDisplayOrder();
};

}  // namespace Kelvora::MoreApps
