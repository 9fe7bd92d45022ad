/*
 * Asks the Android bridge for the API level and compares it with the last level before Android
 * 8.0: 25 gives true, 26 gives false. A bridge error counts as not old.
 */
#include "analytics/upload/AnalyticsExtensions.h"

#include "engine/Scripting.h"
#include "platform/android/AndroidBridge.h"

namespace Kelvora::MMP {

bool AnalyticsExtensions::IsAndroidOldVersion() {
  constexpr int kLastOldApiLevel = 25;
  try {
    auto& bridge = App::Get<platform::AndroidBridge>();
    if (bridge.Class("android.os.Build$VERSION").Field("SDK_INT").AsInt() > kLastOldApiLevel) {
      return false;
    }
  } catch (const platform::AndroidError&) {
    return false;
  }
  Log::Info("Android < 8.0 detected");
  return true;
}

}  // namespace Kelvora::MMP
