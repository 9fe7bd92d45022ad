#pragma once

#include <string>

#include "app/LaunchOptions.h"

class CommandLine;

/// How the monkey plays.
struct MonkeyOptions {
  void OfferIn(CommandLine& commandLine);

  /// Of game time.
  float minutes = 10;
  /// Runs with real worker threads, and prints a `ProgressJournal`.
  bool journal = false;
  bool verbose = false;
};

/// Launches an app, lets the monkey play it and prints a report. Unless the device is offline or
/// names services, it gets a server of its own that often fails. With a folder for `shots`, a
/// failure leaves a picture there. True when nothing went wrong.
bool RunMonkey(const MonkeyOptions& options, LaunchOptions launch, const std::string& shots);
