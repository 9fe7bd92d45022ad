#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Members of an `enum class` are found among the values from 0 up to this one, exclusive.
/// Specialise it for an enumeration with larger values.
template <class E>
inline constexpr int kEnumLimit = 48;

namespace detail {

/// The compiler spells this function "... [kValue = Colour::Red]", or "... (Colour)7]" for a
/// value that has no member.
template <auto kValue>
constexpr std::string_view MemberName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::size_t start = signature.find_last_of(": )") + 1;
  if (signature[start - 1] == ')') {
    return {};
  }
  return signature.substr(start, signature.size() - start - 1);
}

template <class E, int... kValues>
constexpr auto MemberNames(std::integer_sequence<int, kValues...> /*values*/) {
  return std::array{MemberName<static_cast<E>(kValues)>()...};
}

template <class E>
inline constexpr auto kMemberNames =
    MemberNames<E>(std::make_integer_sequence<int, kEnumLimit<E>>());

}  // namespace detail

/// The member's name, or its number when the value has no member.
template <class E>
  requires std::is_enum_v<E>
std::string EnumName(E value) {
  const int number = static_cast<int>(value);
  if (number < 0 || number >= kEnumLimit<E> || detail::kMemberNames<E>[number].empty()) {
    return std::to_string(number);
  }
  return std::string(detail::kMemberNames<E>[number]);
}

/// Every member, by rising value.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (int number = 0; number < kEnumLimit<E>; ++number) {
    if (!detail::kMemberNames<E>[number].empty()) {
      values.push_back(static_cast<E>(number));
    }
  }
  return values;
}

/// The member with exactly this name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const E value : EnumValues<E>()) {
    if (EnumName(value) == name) {
      return value;
    }
  }
  return std::nullopt;
}

}  // namespace engine
