#pragma once

namespace CoreUtils {

/// Whether the device reports a network, and of which kind. No connection is tried.
class InternetManager {
 public:
  enum class NetworkTypes { None, Mobile, WiFi };

  static bool IsInternetWorking();
  static NetworkTypes NetworkType();
};

}  // namespace CoreUtils
