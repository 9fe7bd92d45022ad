/*
 * Fills a template for a random version 4 GUID, leaving its hyphens and the 4 in place.
 */
#include "platform/Guid.h"

#include <random>
#include <string_view>

namespace platform {

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr std::string_view kVariantDigits = "89ab";
  std::random_device entropy;
  std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    if (place == 'x' || place == 'v') {
      const std::string_view choices = place == 'x' ? kDigits : kVariantDigits;
      // Both 16 and 4 divide the generator's range, so no digit is favoured.
      place = choices[entropy() % choices.size()];
    }
  }
  return guid;
}

}  // namespace platform
