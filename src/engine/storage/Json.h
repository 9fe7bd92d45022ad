#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A text is not JSON, or a value is not of the type that its reader asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value whose objects keep their members in the order given.
///
///     auto body = Json::Object({{"platform", "android"}, {"ids", Json::Array({1, 2})}}).ToText();
///     auto build = Json::Parse(reply)["latest"]["build"].AsText();
///
/// A missing member reads as null, and null reads as the fallback or as empty, so absent data needs
/// no checks. A value of another type throws JsonError.
class Json {
 public:
  /// Deeper nesting is refused, so that no document can exhaust the stack.
  static constexpr size_t kMaxDepth = 64;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(double value);
  Json(const char* value);
  Json(std::string value);
  template <class T>
  Json(const std::optional<T>& value);

  static Json Array();
  static Json Array(std::initializer_list<Json> items);
  static Json Object();
  static Json Object(std::initializer_list<JsonMember> members);

  /// Throws JsonError unless the whole text is one JSON value.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);

  /// Compact UTF-8 with no white space. Characters outside ASCII are written as they are.
  std::string ToText() const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  /// An integer or a fraction.
  bool IsNumber() const;
  bool IsText() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  /// Numbers and flags read as their JSON text, since servers quote them inconsistently.
  std::string AsText(std::string_view fallback = {}) const;
  std::optional<std::string> AsOptionalText() const;

  const std::vector<Json>& Items() const;
  /// The first `most` items, for a list from outside that leads to work for each item. It logs a
  /// warning that names the `list` when it drops some.
  std::span<const Json> FirstItems(size_t most, std::string_view list) const;
  const std::vector<JsonMember>& Members() const;

  bool Has(std::string_view name) const;
  const Json& operator[](std::string_view name) const;
  /// As `[]`, without regard to the case of ASCII letters.
  const Json& MemberIgnoringCase(std::string_view name) const;

  /// Replaces the object's member of that name, or appends it.
  void Set(std::string name, Json value);
  /// Appends to an array.
  void Add(Json item);

  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;

  template <class T>
  const T& Expect(std::string_view typeName) const;

  std::variant<std::nullptr_t, bool, int64_t, double, std::string, std::vector<Json>,
               std::vector<JsonMember>>
      _value;
};

/// One named value of a JSON object.
struct JsonMember {
  std::string name;
  Json value;

  bool operator==(const JsonMember& other) const = default;
};

template <class T>
Json::Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

}  // namespace engine
