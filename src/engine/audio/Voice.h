#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

/// How a clip is played. Lengths are seconds of unscaled time.
struct VoiceOptions {
  float volume = 1;
  bool loop = false;
  float delay = 0;
  float fadeIn = 0;
  float fadeOut = 0;  ///< How long `FadeOut` takes.

  /// When set, the voice fades out once this is gone.
  WeakOwner owner;

  /// A further factor on the volume, asked for every frame.
  std::function<float()> level;
};

/// One playing of a clip, from `Playback::Start` to its end.
class Voice : public Object {
 public:
  Voice(Ref<AudioClip> clip, VoiceOptions options);

  const Ref<AudioClip>& Clip() const { return _clip; }

  /// Also while it waits for its delay; not while paused or fading out.
  bool IsPlaying() const { return !_ended && !_paused && !_fadeLeft; }
  bool HasBegun() const { return _begun; }
  bool HasEnded() const { return _ended; }

  /// Seconds played so far.
  double Position() const { return _position; }

  /// How loud it is just now, from 0 to 1.
  float Gain() const;

  void SetVolume(float volume) { _options.volume = volume; }
  void SetPaused(bool paused);
  void FadeOut();
  void Stop();

 private:
  friend class Playback;

  bool IsDue() const { return !_begun && !_ended && _options.delay <= 0; }
  void Begin();
  void Advance(float seconds);
  void RefreshStream();

  Ref<AudioClip> _clip;
  VoiceOptions _options;
  std::unique_ptr<AudioStream> _stream;
  std::optional<float> _fadeLeft;
  double _position = 0;
  bool _begun = false;
  bool _paused = false;
  bool _ended = false;
};

}  // namespace engine
