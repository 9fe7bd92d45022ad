/*
 * Advances the app's clocks once per frame and reads them out. BeginFrame adds game time to the
 * unsimulated rest; BeginPhysicsStep tells whether a whole step fits into that rest, and
 * EndPhysicsStep takes it off. The two pair up until the first returns false.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/App.h"

namespace engine {

namespace {

struct Clocks {
  double now = 0;
  double unscaledNow = 0;
  double real = 0;
  double unsimulated = 0;  ///< Game time that no physics step has covered yet.
  std::int64_t frame = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  bool inPhysicsStep = false;
};

Clocks& Current() {
  return App::Get<Clocks>();
}

}  // namespace

float Time::Delta() {
  return Current().inPhysicsStep ? kPhysicsStep : Current().delta;
}

float Time::UnscaledDelta() {
  return Current().unscaledDelta;
}

double Time::Now() {
  return Current().now;
}

double Time::UnscaledNow() {
  return Current().unscaledNow;
}

double Time::Real() {
  return Current().real;
}

Time::WallClock Time::Utc() {
  using std::chrono::milliseconds;
  if (const std::optional<WallClock> start = App::Current().Options().startTime) {
    // With a start time set, the date follows the real clock of the app instead of the system's.
    return *start + std::chrono::round<milliseconds>(std::chrono::duration<double>(Real()));
  }
  return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}

std::int64_t Time::UnixSeconds() {
  // Floor rounds down before 1970 too: half a second before it gives -1, not 0.
  return std::chrono::floor<std::chrono::seconds>(Utc().time_since_epoch()).count();
}

std::int64_t Time::Frame() {
  return Current().frame;
}

float Time::StepFraction() {
  // Stays below 1 only once the frame's due steps have been taken.
  return static_cast<float>(Current().unsimulated / kPhysicsStep);
}

float Time::Scale() {
  return Current().scale;
}

void Time::SetScale(float scale) {
  // Zero halts game time; a negative scale would run it backwards.
  Current().scale = std::max(scale, 0.0F);
}

void Time::BeginFrame(float realSeconds) {
  Clocks& clocks = Current();
  ++clocks.frame;
  // A frame of 0.25 s at scale 0.5 counts as 0.1 unscaled and 0.05 of game time, while the real
  // clock gains the full 0.25. Two steps of 0.02 then leave about 0.01, a StepFraction of 0.5.
  clocks.unscaledDelta = std::clamp(realSeconds, 0.0F, kLongestFrame);
  clocks.delta = clocks.unscaledDelta * clocks.scale;
  clocks.real += realSeconds;
  clocks.unscaledNow += clocks.unscaledDelta;
  clocks.now += clocks.delta;
  clocks.unsimulated += clocks.delta;
}

bool Time::BeginPhysicsStep() {
  Clocks& clocks = Current();
  clocks.inPhysicsStep = clocks.unsimulated >= kPhysicsStep;
  return clocks.inPhysicsStep;
}

void Time::EndPhysicsStep() {
  Current().unsimulated -= kPhysicsStep;
  Current().inPhysicsStep = false;
}

}  // namespace engine
