#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each malformed sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

/// A value that is no character, such as a lone surrogate, becomes the replacement character.
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
