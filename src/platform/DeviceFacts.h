#pragma once

#include <string>

#include "platform/Culture.h"

namespace platform {

enum class RuntimePlatform { Android, IPhone, Editor };

/// What the device says about itself, as `App::Get<DeviceFacts>()`.
struct DeviceFacts {
  bool IsAndroid() const { return runtime == RuntimePlatform::Android; }
  bool IsEditor() const { return runtime == RuntimePlatform::Editor; }

  RuntimePlatform runtime = RuntimePlatform::Android;
  int memoryMegabytes = 0;
  std::string operatingSystem;
  std::string model;
  /// Both the current and the installed interface culture.
  Culture culture;
};

}  // namespace platform
