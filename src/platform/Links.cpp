/*
 * Checks a link's scheme and characters before Launch receives it.
 */
#include "platform/Links.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/Url.h"

namespace platform {
namespace {

constexpr std::array kSchemes{"http", "https", "mailto", "market", "amzn"};

bool IsAllowed(const std::string& url) {
  // Takes an unsigned char because std::iscntrl is undefined for negative values other than EOF.
  const auto isControl = [](unsigned char character) { return std::iscntrl(character) != 0; };
  // One control character anywhere, such as a line break, refuses the link.
  return std::ranges::find(kSchemes, engine::Url::Scheme(url)) != kSchemes.end() &&
         std::ranges::none_of(url, isControl);
}

}  // namespace

void Links::Open(const std::string& url) {
  if (IsAllowed(url)) {
    Launch(url);
  } else {
    engine::Log::Warning("[Links] Not opened: {}", url);
  }
}

}  // namespace platform
