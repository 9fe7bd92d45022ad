/*
 * Gives a stored value to its caller as the type asked for. The As methods check the type through
 * Expect, and Field and Call go through AsObject, so using either on null or a number throws
 * before a platform object is reached.
 */
#include "platform/android/AndroidValue.h"

#include <fmt/core.h>

namespace platform {

// The match is exact, with no conversion: AsInt on a flag throws, and so does AsBool on the number
// 1.
template <class T>
const T& AndroidValue::Expect(std::string_view kind) const {
  if (const auto* value = std::get_if<T>(&_value)) {
    return *value;
  }
  throw AndroidError(fmt::format("The platform's value is not {}", kind));
}

bool AndroidValue::AsBool() const {
  return Expect<bool>("a flag");
}

int AndroidValue::AsInt() const {
  return Expect<int>("a number");
}

std::string AndroidValue::AsText() const {
  return IsNull() ? std::string() : Expect<std::string>("a text");
}

AndroidObject& AndroidValue::AsObject() const {
  return *Expect<std::shared_ptr<AndroidObject>>("an object");
}

AndroidValue AndroidValue::Field(std::string_view name) const {
  return AsObject().Field(name);
}

AndroidValue AndroidValue::Call(std::string_view method, const AndroidArguments& arguments) const {
  return AsObject().Call(method, arguments);
}

}  // namespace platform
