#pragma once

#include "platform/android/AndroidBridge.h"

namespace platform {

/// The few platform classes that the game calls. They answer from the app's AndroidProfile and
/// write to its AndroidRecord.
class DesktopAndroidBridge : public AndroidBridge {
 public:
  AndroidValue Class(std::string_view name) override;
};

}  // namespace platform
