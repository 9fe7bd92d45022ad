#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Scripting.h"
#include "engine/graphics/DrawList.h"
#include "engine/storage/Json.h"

/// Runs the current app's frames as fast as it can, measures them, and takes pictures.
class Bench : public Object {
 public:
  /// With no folder, no pictures are taken.
  explicit Bench(std::filesystem::path shotFolder);

  void RunFrame();
  void Shoot(const std::string& name);

  /// The errors and exceptions that have been logged.
  int Errors() const { return _errors; }
  Json Report(bool finished) const;

 private:
  using Clock = std::chrono::steady_clock;

  std::filesystem::path _shotFolder;
  Clock::time_point _began = Clock::now();
  DrawList _frame;
  /// Of the frames in which no curtain hid the game.
  std::vector<double> _frameMilliseconds;
  int _mostDrawCalls = 0;
  int _errors = 0;
  int _shots = 0;
  double _lastTimedShot = 0;
};
