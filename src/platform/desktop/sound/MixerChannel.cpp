#include "platform/desktop/sound/MixerChannel.h"

#include <SDL_timer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace platform {
namespace {

using engine::SampleFile;

// From silence to full gain in a hundredth of a second.
constexpr float kGainStepPerFrame = 100.0F / SampleFile::kRate;
constexpr std::uint64_t kForgetMilliseconds = 5000;

}  // namespace

// A loop begins in the middle of its own tail, so it has to glide in.
MixerChannel::MixerChannel(const SampleFile& samples, bool loop, float gain)
    : _samples(samples),
      _frameCount(_samples.Bytes().size() / SampleFile::kFrameBytes),
      _loop(loop),
      _wantedGain(gain),
      _ended(_frameCount == 0),
      _gain(loop ? 0 : gain),
      _forgottenAt(SDL_GetTicks64()) {}

void MixerChannel::SetGain(float gain) {
  _wantedGain = gain;
  // Otherwise the whole of a tune would come to stay in memory.
  if (SDL_GetTicks64() - _forgottenAt > kForgetMilliseconds) {
    _forgottenAt = SDL_GetTicks64();
    _samples.Forget();
  }
}

// A paused sound would never glide, so it stops at once.
void MixerChannel::Release() {
  _wantedGain = 0;
  if (_paused) {
    _ended = true;
  }
  _released = true;
}

void MixerChannel::AddTo(std::span<float> mix) {
  if (_paused || _ended) {
    return;
  }
  const float wanted = _wantedGain;
  for (std::size_t value = 0; value < mix.size(); value += SampleFile::kChannels) {
    if (_frame == _frameCount) {
      if (!_loop) {
        _ended = true;
        return;
      }
      _frame = 0;
    }
    _gain += std::clamp(wanted - _gain, -kGainStepPerFrame, kGainStepPerFrame);
    for (int channel = 0; channel < SampleFile::kChannels; ++channel) {
      mix[value + channel] += SampleAt(_frame * SampleFile::kChannels + channel) * _gain;
    }
    ++_frame;
  }
  if (_released && _gain == 0) {
    _ended = true;
  }
}

// The samples lie where the file puts them, which need not suit a 16-bit read.
float MixerChannel::SampleAt(std::size_t index) const {
  std::int16_t sample = 0;
  std::memcpy(&sample, _samples.Bytes().data() + index * sizeof sample, sizeof sample);
  return sample;
}

}  // namespace platform
