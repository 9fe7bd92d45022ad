#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "platform/desktop/sound/MappedSamples.h"

namespace platform {

/// One sound in the mix. Its gain glides, so that no change of it clicks.
class MixerChannel {
 public:
  MixerChannel(const engine::SampleFile& samples, bool loop, float gain);
  MixerChannel(const MixerChannel&) = delete;
  MixerChannel& operator=(const MixerChannel&) = delete;

  void SetGain(float gain);
  void SetPaused(bool paused) { _paused = paused; }

  /// Glides to silence and stops a moment later.
  void Release();
  bool IsFinished() const { return _released && _ended; }

  /// On the audio thread: adds the next frames to `mix`, two values a frame.
  void AddTo(std::span<float> mix);

 private:
  /// The sample at `index`, counted in single values from the start of the sound.
  float SampleAt(std::size_t index) const;

  MappedSamples _samples;
  std::size_t _frameCount;
  bool _loop;
  std::atomic<float> _wantedGain;
  std::atomic<bool> _paused = false;
  std::atomic<bool> _released = false;
  std::atomic<bool> _ended = false;
  float _gain;             ///< Belongs to the audio thread.
  std::size_t _frame = 0;  ///< Belongs to the audio thread.
  std::uint64_t _forgottenAt;
};

}  // namespace platform
