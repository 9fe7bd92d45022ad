#include "platform/desktop/sound/MixerChannel.h"

#include <SDL_mixer.h>
#include <SDL_timer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace platform {
namespace {

using engine::SampleFile;

// Room for several sounds at once before their sum clips.
constexpr float kHeadroom = 0.7F;
// From silence to full gain in a hundredth of a second.
constexpr float kGainStepPerFrame = 100.0F / SampleFile::kRate;
constexpr int kReleaseMilliseconds = 80;
constexpr std::uint64_t kForgetMilliseconds = 5000;
constexpr int kForEver = -1;

}  // namespace

// A loop begins in the middle of its own tail, so it has to glide in.
MixerChannel::MixerChannel(int number, const SampleFile& samples, bool loop, float gain)
    : _number(number),
      _samples(samples),
      _wantedGain(gain),
      _gain(loop ? 0 : gain),
      _forgottenAt(SDL_GetTicks64()) {
  if (_samples.Bytes().empty()) {
    return;
  }
  _chunk = Mix_QuickLoad_RAW(_samples.Bytes().data(), _samples.Bytes().size());
  Mix_RegisterEffect(_number, &ApplyGain, nullptr, this);
  Mix_PlayChannel(_number, _chunk, loop ? kForEver : 0);
}

MixerChannel::~MixerChannel() {
  Mix_HaltChannel(_number);
  Mix_UnregisterAllEffects(_number);
  Mix_FreeChunk(_chunk);
}

void MixerChannel::SetGain(float gain) {
  _wantedGain = gain;
  // Otherwise the whole of a tune would come to stay in memory.
  if (SDL_GetTicks64() - _forgottenAt > kForgetMilliseconds) {
    _forgottenAt = SDL_GetTicks64();
    _samples.Forget();
  }
}

void MixerChannel::SetPaused(bool paused) {
  if (paused == _paused) {
    return;
  }
  _paused = paused;
  if (paused) {
    Mix_Pause(_number);
  } else {
    Mix_Resume(_number);
  }
}

void MixerChannel::Release() {
  _released = true;
  _wantedGain = 0;
  if (_paused) {
    Mix_HaltChannel(_number);
  } else {
    Mix_ExpireChannel(_number, kReleaseMilliseconds);
  }
}

bool MixerChannel::IsFinished() const {
  return _released && Mix_Playing(_number) == 0;
}

void MixerChannel::ApplyGain(int /*number*/, void* buffer, int bytes, void* channel) {
  auto& self = *static_cast<MixerChannel*>(channel);
  const float wanted = self._wantedGain;
  const std::span samples(static_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t));
  for (std::size_t frame = 0; frame < samples.size(); frame += SampleFile::kChannels) {
    self._gain += std::clamp(wanted - self._gain, -kGainStepPerFrame, kGainStepPerFrame);
    for (std::int16_t& sample : samples.subspan(frame, SampleFile::kChannels)) {
      sample = static_cast<std::int16_t>(static_cast<float>(sample) * self._gain * kHeadroom);
    }
  }
}

}  // namespace platform
