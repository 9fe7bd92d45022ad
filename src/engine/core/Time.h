#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The app's clocks. All lengths are seconds.
class Time {
 public:
  using WallClock = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

  static constexpr float kPhysicsStep = 0.02F;

  /// A longer frame counts as this long, so that a hiccup is not caught up in a burst.
  static constexpr float kLongestFrame = 0.1F;

  /// Game time of this frame; inside a physics step, the length of the step.
  static float Delta();
  static float UnscaledDelta();

  /// Game time since the app started.
  static double Now();
  static double UnscaledNow();

  /// Real time since the app started, with long frames and pauses in full.
  static double Real();

  /// The date and time in UTC, and the same as seconds since 1970.
  static WallClock Utc();
  static std::int64_t UnixSeconds();

  static std::int64_t Frame();

  /// How far this frame lies beyond the last physics step, in 0 to 1 steps.
  static float StepFraction();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class App;

  static void BeginFrame(float realSeconds);
  static bool BeginPhysicsStep();
  static void EndPhysicsStep();
};

}  // namespace engine
