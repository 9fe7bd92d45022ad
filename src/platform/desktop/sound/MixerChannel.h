#pragma once

#include <atomic>
#include <cstdint>

#include "platform/desktop/sound/MappedSamples.h"

struct Mix_Chunk;

namespace platform {

/// One sound on one channel of SDL's mixer. Its gain glides, so that no change of it clicks.
class MixerChannel {
 public:
  MixerChannel(int number, const engine::SampleFile& samples, bool loop, float gain);
  MixerChannel(const MixerChannel&) = delete;
  MixerChannel& operator=(const MixerChannel&) = delete;
  ~MixerChannel();

  void SetGain(float gain);
  void SetPaused(bool paused);

  /// Glides to silence and stops a moment later.
  void Release();
  bool IsFinished() const;

 private:
  /// On the audio thread.
  static void ApplyGain(int number, void* buffer, int bytes, void* channel);

  int _number;
  MappedSamples _samples;
  Mix_Chunk* _chunk = nullptr;
  std::atomic<float> _wantedGain;
  float _gain;  ///< Belongs to the audio thread.
  std::uint64_t _forgottenAt;
  bool _paused = false;
  bool _released = false;
};

}  // namespace platform
