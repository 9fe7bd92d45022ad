#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A platform class, field or method is missing, or the platform threw.
class AndroidError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AndroidValue;
using AndroidArguments = std::vector<AndroidValue>;

/// An object or a class on the platform's side. A class's members are its static ones.
class AndroidObject {
 public:
  virtual ~AndroidObject() = default;

  virtual AndroidValue Field(std::string_view name) = 0;
  virtual AndroidValue Call(std::string_view method, const AndroidArguments& arguments) = 0;
};

/// What crosses the bridge: null, a flag, a number, a text, or a handle to a platform object or
/// class, which is released with its last copy. Using it as what it is not throws AndroidError.
class AndroidValue {
 public:
  AndroidValue() = default;
  AndroidValue(std::nullptr_t) {}
  AndroidValue(bool value) : _value(value) {}
  AndroidValue(int value) : _value(value) {}
  AndroidValue(const char* value) : _value(std::string(value)) {}
  AndroidValue(std::string value) : _value(std::move(value)) {}
  explicit AndroidValue(std::shared_ptr<AndroidObject> object) : _value(std::move(object)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  bool AsBool() const;
  int AsInt() const;
  /// Null reads as empty.
  std::string AsText() const;
  AndroidObject& AsObject() const;

  AndroidValue Field(std::string_view name) const;
  AndroidValue Call(std::string_view method, const AndroidArguments& arguments = {}) const;

 private:
  template <class T>
  const T& Expect(std::string_view kind) const;

  std::variant<std::monostate, bool, int, std::string, std::shared_ptr<AndroidObject>> _value;
};

}  // namespace platform
