#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/Scripting.h"

/// Times each scene from the start of its load until it has been drawn, with its pictures decoded
/// and the blinds opening.
class SceneClock : public Object {
 public:
  SceneClock();

  void AfterFrame();

  /// The slowest load of each scene, in real seconds.
  const std::map<std::string, double>& Seconds() const { return _seconds; }

 private:
  using Clock = std::chrono::steady_clock;

  struct Load {
    std::string scene;
    Clock::time_point began = Clock::now();
    bool hasWoken = false;
  };

  std::optional<Load> _load;
  std::map<std::string, double> _seconds;
};
