#pragma once

#include "platform/android/AndroidValue.h"

// The stand-in classes of DesktopAndroidBridge.
namespace platform::android_classes {

// ActivityClasses.cpp
AndroidValue Player();
AndroidValue Intent();
AndroidValue Uri();
AndroidValue NativeShare();

// SystemClasses.cpp
AndroidValue BuildVersion();
AndroidValue BuildVersionCodes();
AndroidValue Locale();
AndroidValue LocaleList();
AndroidValue AppSet();

}  // namespace platform::android_classes
