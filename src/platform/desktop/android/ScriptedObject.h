#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/android/AndroidValue.h"

namespace platform {

/// A stand-in for a platform object or class, put together member by member.
class ScriptedObject : public AndroidObject {
 public:
  using Method = std::function<AndroidValue(const AndroidArguments&)>;
  using Members = std::map<std::string, Method, std::less<>>;

  /// A member that always gives this value.
  static Method Constant(AndroidValue value);

  /// Fields and methods share one table; a field is a member that takes no arguments.
  static AndroidValue Create(Members members);

  explicit ScriptedObject(Members members) : _members(std::move(members)) {}

  AndroidValue Field(std::string_view name) override;
  AndroidValue Call(std::string_view method, const AndroidArguments& arguments) override;

 private:
  Members _members;
};

}  // namespace platform
