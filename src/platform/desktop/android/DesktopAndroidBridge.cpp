#include "platform/desktop/android/DesktopAndroidBridge.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/App.h"
#include "platform/desktop/android/AndroidClasses.h"
#include "platform/desktop/android/AndroidState.h"

namespace platform {

AndroidValue DesktopAndroidBridge::Class(std::string_view name) {
  static const std::map<std::string, AndroidValue (*)()> kClasses = {
      {kPlayerClass, android_classes::Player},
      {"android.content.Intent", android_classes::Intent},
      {"android.net.Uri", android_classes::Uri},
      {"android.os.Build$VERSION", android_classes::BuildVersion},
      {"android.os.Build$VERSION_CODES", android_classes::BuildVersionCodes},
      {"android.os.LocaleList", android_classes::LocaleList},
      {"java.util.Locale", android_classes::Locale},
      {"com.google.android.gms.appset.AppSet", android_classes::AppSet},
      {"com.kelvora.util.screenshotsharer.NativeShare", android_classes::NativeShare},
  };
  std::string dotted(name);
  // Both spellings work: "java/util/Locale" becomes "java.util.Locale". The $ before a nested
  // class stays as it is.
  std::ranges::replace(dotted, '/', '.');
  const auto found = kClasses.find(dotted);
  // A broken class fails with the same error as an unknown one, so callers handle both in one way.
  if (found == kClasses.end() || engine::App::Get<AndroidProfile>().broken.contains(dotted)) {
    throw AndroidError(fmt::format("No such class: {}", dotted));
  }
  return found->second();
}

}  // namespace platform
