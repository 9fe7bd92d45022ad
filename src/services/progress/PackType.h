#pragma once

namespace Kelvora::Trekko::EnumTypes {

/// The worlds. Their numbers are part of the saved keys.
enum class PackType { Candy = 0, Forest = 1, Ocean = 2, Halloween = 3, Christmas = 4, Space = 5 };

}  // namespace Kelvora::Trekko::EnumTypes

using Kelvora::Trekko::EnumTypes::PackType;
