#pragma once

#include <string>

#include "platform/desktop/android/AndroidState.h"

namespace platform {

/// The device that the desktop stands in for. The screen and the data folder are in AppOptions.
/// The defaults touch nothing outside the process.
struct DeviceOptions {
  /// Those of a real session: this machine's locale, memory, network and link handler.
  static DeviceOptions OfThisMachine();

  /// The XDG data home's folder for the app.
  static std::string DefaultDataFolder();

  std::string locale = "en-US";
  int memoryMegabytes = 4096;
  bool editor = false;

  /// Stands in for every service's origin, as in "http://127.0.0.1:8080".
  std::string servicesOrigin;
  /// Without such an origin: whether requests may go to the hosts that they name.
  bool allowInternet = false;
  bool offline = false;

  /// The program that opens links; with none they are only recorded.
  std::string linkHandler;

  AndroidProfile android;
};

/// Gives the current app all that a phone supplies. Each stand-in can be had by its interface and
/// by its own class: `App::Get<Links>()`, `App::Get<DesktopLinks>()`. Throws
/// std::invalid_argument for a services origin that is no http or https origin.
void InstallDesktopDevice(const DeviceOptions& options);

}  // namespace platform
