#pragma once

#include <string>

#include "engine/core/App.h"
#include "platform/desktop/DesktopDevice.h"

class CommandLine;

/// The device that a program runs the game on, as its options describe it.
struct LaunchOptions {
  engine::AppOptions app;
  platform::DeviceOptions device;
  bool help = false;

  /// Lets the command line set these. They must outlive it.
  void OfferIn(CommandLine& commandLine);
};
