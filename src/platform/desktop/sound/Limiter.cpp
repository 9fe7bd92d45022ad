#include "platform/desktop/sound/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace platform {
namespace {

using engine::SampleFile;

constexpr float kHoldSeconds = 0.5F;
constexpr std::size_t kHoldFrames = static_cast<std::size_t>(kHoldSeconds * SampleFile::kRate);
constexpr float kReleaseDecibelsPerSecond = 8;
constexpr float kDecibelsPerDecade = 20;
const float kReleaseStep =
    std::pow(10.0F, kReleaseDecibelsPerSecond / kDecibelsPerDecade / SampleFile::kRate);

}  // namespace

Limiter::Limiter(float fullScale)
    : _ceiling(fullScale * kCeiling),
      _delay(kDelayFrames * SampleFile::kChannels),
      _dips(kDelayFrames),
      _recentHeld(kDelayFrames, 1) {}

// At each frame the gain is the average of the held gains over the frames that came in the look
// ahead before it. Each of those is at most the gain of every frame in its own look ahead, which
// takes in this one, so the average is too, and no frame ends over the ceiling.
void Limiter::Process(std::span<float> frames) {
  for (std::size_t value = 0; value + 1 < frames.size(); value += SampleFile::kChannels) {
    const float gain = Smoothed(Held(LowestAhead(GainFor(frames[value], frames[value + 1]))));
    const std::size_t slot = _frame % kDelayFrames;
    const std::size_t oldest = (_frame + 1) % kDelayFrames;
    for (std::size_t channel = 0; channel < SampleFile::kChannels; ++channel) {
      _delay[slot * SampleFile::kChannels + channel] = frames[value + channel];
      frames[value + channel] = _delay[oldest * SampleFile::kChannels + channel] * gain;
    }
    ++_frame;
  }
}

float Limiter::GainFor(float left, float right) const {
  const float peak = std::max(std::abs(left), std::abs(right));
  return peak > _ceiling ? _ceiling / peak : 1;
}

// A gain that a lower one follows can never be the lowest again, so it goes.
float Limiter::LowestAhead(float gain) {
  if (_dipCount > 0 && _dips[_firstDip].frame + kDelayFrames <= _frame) {
    _firstDip = (_firstDip + 1) % kDelayFrames;
    --_dipCount;
  }
  while (_dipCount > 0 && _dips[(_firstDip + _dipCount - 1) % kDelayFrames].gain >= gain) {
    --_dipCount;
  }
  _dips[(_firstDip + _dipCount) % kDelayFrames] = {.frame = _frame, .gain = gain};
  ++_dipCount;
  return _dips[_firstDip].gain;
}

float Limiter::Held(float lowest) {
  if (lowest <= _held) {
    _held = lowest;
    _holdLeft = kHoldFrames;
  } else if (_holdLeft > 0) {
    --_holdLeft;
  } else {
    _held = std::min(lowest, _held * kReleaseStep);
  }
  return _held;
}

float Limiter::Smoothed(float held) {
  float& slot = _recentHeld[_frame % kDelayFrames];
  _heldSum += held - slot;
  slot = held;
  return static_cast<float>(_heldSum / kDelayFrames);
}

}  // namespace platform
