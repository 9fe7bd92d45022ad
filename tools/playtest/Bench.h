#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/Scripting.h"
#include "engine/graphics/DrawList.h"
#include "engine/storage/Json.h"
#include "playtest/FrameTimes.h"
#include "playtest/SceneClock.h"

/// Runs the current app's frames, measures them, and takes pictures.
class Bench : public Object {
 public:
  /// With no folder, no pictures are taken. Without `step`, frames run as fast as they can.
  explicit Bench(std::filesystem::path shotFolder, std::function<void()> step = {});

  void RunFrame();
  /// Notes the memory that it took to get to this moment from the one before, and shoots it.
  void Mark(const std::string& moment);
  void Shoot(const std::string& name);

  /// The errors and exceptions that have been logged.
  int Errors() const { return _errors; }
  Json Report(bool finished) const;

 private:
  using Clock = std::chrono::steady_clock;

  void Step();

  std::filesystem::path _shotFolder;
  std::function<void()> _step;
  SceneClock _scenes;
  Clock::time_point _began = Clock::now();
  DrawList _frame;
  /// Of the frames in which no curtain hid the game.
  FrameTimes _frameMilliseconds;
  FrameTimes _frameCpuMilliseconds;
  /// In hundredths of a screen, counted as frame times are.
  FrameTimes _shadedScreens;
  /// Of those frames, in all threads.
  double _processCpuMilliseconds = 0;
  double _wallMilliseconds = 0;
  int _frames = 0;
  double _mostResident = 0;
  std::map<std::string, double> _residentUntil;
  int _mostDrawCalls = 0;
  int _errors = 0;
  int _shots = 0;
  double _lastTimedShot = 0;
};
