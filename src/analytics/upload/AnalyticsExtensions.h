#pragma once

namespace Kelvora::MMP {

/// What an uploader may want to know about the platform.
struct AnalyticsExtensions {
  /// True below Android 8; false when the platform does not say.
  static bool IsAndroidOldVersion();
};

}  // namespace Kelvora::MMP
