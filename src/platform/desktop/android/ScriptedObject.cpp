/*
 * Answers field reads and method calls from a single table of functions, so a platform object can
 * be assembled from constants and callbacks.
 */
#include "platform/desktop/android/ScriptedObject.h"

#include <fmt/core.h>

#include "engine/core/App.h"
#include "platform/desktop/android/AndroidState.h"

namespace platform {

ScriptedObject::Method ScriptedObject::Constant(AndroidValue value) {
  // The value is fixed when the member is made. Each call returns a copy, and copies of an object
  // handle share the object.
  return [value = std::move(value)](const AndroidArguments&) { return value; };
}

AndroidValue ScriptedObject::Create(Members members) {
  return AndroidValue(std::make_shared<ScriptedObject>(std::move(members)));
}

AndroidValue ScriptedObject::Field(std::string_view name) {
  return Call(name, {});
}

AndroidValue ScriptedObject::Call(std::string_view method, const AndroidArguments& arguments) {
  const auto member = _members.find(method);
  // The profile is read at each call, so a member can be broken after its object was made. Only
  // the member's name counts: "getDefault" breaks on Locale and LocaleList alike.
  if (member == _members.end() || engine::App::Get<AndroidProfile>().broken.contains(method)) {
    throw AndroidError(fmt::format("No such field or method: {}", method));
  }
  return member->second(arguments);
}

}  // namespace platform
