/*
 * Stores a JSON value as a variant and gives typed access to it. The readers handle null first,
 * with a fallback or an empty list, and pass everything else to `Expect`, which throws on the
 * wrong type. Lookups return references into the value, or to one shared null, so that they can be
 * chained through members that do not exist. Objects are plain lists of members, searched from the
 * end.
 */
#include "engine/storage/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/Letters.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// One lasting instance, because lookups return a reference even when they find nothing.
const Json& Null() {
  static const Json kNull;
  return kNull;
}

/// Of members that share a name the last one counts.
template <class Predicate>
const Json* FindLast(const std::vector<JsonMember>& members, Predicate matches) {
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    if (matches(member->name)) {
      return &member->value;
    }
  }
  return nullptr;
}

}  // namespace

// The variant starts with its first alternative, which is null.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
// Widened, so that there is only one integer type to test for and compare.
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
// Without this overload a string literal would turn into a bool. The pointer must not be null.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}

Json Json::Array() {
  return Array({});
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array;
  array._value = std::vector<Json>(items);
  return array;
}

Json Json::Object() {
  return Object({});
}

Json Json::Object(std::initializer_list<JsonMember> members) {
  Json object;
  object._value = std::vector<JsonMember>(members);
  return object;
}

// Null is not let through either, so readers that accept it must check before they call this.
// `typeName` completes the message, as in "The JSON value is not an integer".
template <class T>
const T& Json::Expect(std::string_view typeName) const {
  if (const auto* value = std::get_if<T>(&_value)) {
    return *value;
  }
  throw JsonError(fmt::format("The JSON value is not {}", typeName));
}

bool Json::IsNull() const {
  return std::holds_alternative<std::nullptr_t>(_value);
}
bool Json::IsBool() const {
  return std::holds_alternative<bool>(_value);
}
// Goes by the type held, not the number: a double of 2.0 is no integer, and `AsInt64` throws on
// it.
bool Json::IsInteger() const {
  return std::holds_alternative<int64_t>(_value);
}
bool Json::IsNumber() const {
  return IsInteger() || std::holds_alternative<double>(_value);
}
bool Json::IsText() const {
  return std::holds_alternative<std::string>(_value);
}
bool Json::IsArray() const {
  return std::holds_alternative<std::vector<Json>>(_value);
}
bool Json::IsObject() const {
  return std::holds_alternative<std::vector<JsonMember>>(_value);
}

bool Json::AsBool(bool fallback) const {
  return IsNull() ? fallback : Expect<bool>("a flag");
}

int Json::AsInt(int fallback) const {
  const int64_t value = AsInt64(fallback);
  // 2147483648 throws here instead of wrapping to a negative number.
  if (!std::in_range<int>(value)) {
    throw JsonError(fmt::format("The JSON number {} does not fit 32 bits", value));
  }
  return static_cast<int>(value);
}

int64_t Json::AsInt64(int64_t fallback) const {
  return IsNull() ? fallback : Expect<int64_t>("an integer");
}

double Json::AsDouble(double fallback) const {
  // Integers are accepted too. Beyond 2^53 a double cannot hold each one exactly, so the result
  // may be rounded.
  if (IsInteger()) {
    return static_cast<double>(AsInt64());
  }
  return IsNull() ? fallback : Expect<double>("a number");
}

std::string Json::AsText(std::string_view fallback) const {
  return AsOptionalText().value_or(std::string(fallback));
}

std::optional<std::string> Json::AsOptionalText() const {
  if (IsNull()) {
    return std::nullopt;
  }
  // The number 5 reads as "5" and true as "true", while an array or an object throws.
  return IsNumber() || IsBool() ? ToText() : Expect<std::string>("a text");
}

const std::vector<Json>& Json::Items() const {
  static const std::vector<Json> kNone;
  return IsNull() ? kNone : Expect<std::vector<Json>>("an array");
}

// The span points into this value, so it must not outlive it or be used after a change to the
// array. With 12 items and a `most` of 10, the warning says that 2 of 12 were dropped.
std::span<const Json> Json::FirstItems(size_t most, std::string_view list) const {
  const std::span<const Json> items = Items();
  if (items.size() <= most) {
    return items;
  }
  Log::Warning("Dropped {} of the {} entries of \"{}\": {} is the most that is used",
               items.size() - most, items.size(), list, most);
  return items.first(most);
}

const std::vector<JsonMember>& Json::Members() const {
  static const std::vector<JsonMember> kNone;
  return IsNull() ? kNone : Expect<std::vector<JsonMember>>("an object");
}

// True also for a member whose value is null, which `[]` cannot tell from a missing one.
bool Json::Has(std::string_view name) const {
  return std::ranges::find(Members(), name, &JsonMember::name) != Members().end();
}

// The reference points into this value, and adding members may invalidate it.
const Json& Json::operator[](std::string_view name) const {
  const Json* found = FindLast(Members(), [name](std::string_view other) { return other == name; });
  return found != nullptr ? *found : Null();
}

const Json& Json::MemberIgnoringCase(std::string_view name) const {
  const Json* found = FindLast(
      Members(), [name](std::string_view other) { return LowerCase(other) == LowerCase(name); });
  return found != nullptr ? *found : Null();
}

void Json::Set(std::string name, Json value) {
  // Called only for its check: a null value is not turned into an object but throws.
  Expect<std::vector<JsonMember>>("an object");
  auto& members = std::get<std::vector<JsonMember>>(_value);
  // Searches from the end to change the member that `[]` reads. With "a" present as 1 and then 2,
  // setting 3 leaves 1 and 3, and "a" reads as 3.
  const auto existing =
      std::ranges::find(members.rbegin(), members.rend(), name, &JsonMember::name);
  if (existing != members.rend()) {
    existing->value = std::move(value);
  } else {
    members.push_back({std::move(name), std::move(value)});
  }
}

void Json::Add(Json item) {
  Expect<std::vector<Json>>("an array");
  std::get<std::vector<Json>>(_value).push_back(std::move(item));
}

// Types and order count: the integer 1 differs from the double 1.0, and objects with the same
// members in another order are unequal.
bool Json::operator==(const Json& other) const {
  return _value == other._value;
}

}  // namespace engine
