#pragma once

#include <string_view>

#include "platform/android/AndroidValue.h"

namespace platform {

/// Reaches the platform's classes by name, as `App::Get<AndroidBridge>()`.
///
///     bridge.CurrentActivity().Call("moveTaskToBack", {true});
///     bridge.Class("android.os.Build$VERSION").Field("SDK_INT").AsInt();
class AndroidBridge {
 public:
  static constexpr const char* kPlayerClass = "com.kelvora.engine.Player";
  /// The name under which a class's constructor is called.
  static constexpr const char* kConstructor = "new";

  virtual ~AndroidBridge() = default;

  /// The name's parts are joined by dots or slashes. Throws AndroidError for a missing class.
  virtual AndroidValue Class(std::string_view name) = 0;

  AndroidValue New(std::string_view className, const AndroidArguments& arguments) {
    return Class(className).Call(kConstructor, arguments);
  }

  AndroidValue CurrentActivity() { return Class(kPlayerClass).Field("currentActivity"); }
};

}  // namespace platform
