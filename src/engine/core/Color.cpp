/*
 * Turns a hex colour text into channels from 0 to 1, and gives nothing for another length or a bad
 * digit.
 */
#include "engine/core/Color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) {
    return std::nullopt;
  }
  text.remove_prefix(1);
  const std::size_t digits = text.size() == 3 ? 1 : 2;
  // For "#f80" red is 15 / 15 = 1, green 8 / 15 or about 0.53, and blue 0; alpha keeps its 1.
  const float full = digits == 1 ? 0xf : 0xff;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t index = 0; index * digits < text.size(); ++index) {
    const std::string_view channel = text.substr(index * digits, digits);
    unsigned value = 0;
    if (std::from_chars(channel.begin(), channel.end(), value, 16).ptr != channel.end()) {
      return std::nullopt;
    }
    channels.at(index) = static_cast<float>(value) / full;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
