#pragma once

#include <memory>

namespace engine {

struct SampleFile;

/// One sound on its way to the loudspeaker. Destroying it ends the sound, without a click.
class AudioStream {
 public:
  virtual ~AudioStream() = default;

  /// From 0 to 1. Called every frame.
  virtual void SetGain(float gain) = 0;
  virtual void SetPaused(bool paused) = 0;
};

/// The device's loudspeaker. The engine keeps all time itself, so an app that is provided with
/// none behaves exactly the same, in silence.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Null when the sound cannot be played just now.
  virtual std::unique_ptr<AudioStream> Open(const SampleFile& samples, bool loop, float gain) = 0;
};

}  // namespace engine
