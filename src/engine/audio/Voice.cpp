/*
 * Follows one sound through delay, play, fade and end by counting seconds itself. The stream only
 * receives the resulting gain and pause, so without an output the voice ends at the same time.
 */
#include "engine/audio/Voice.h"

#include "engine/core/App.h"
#include "engine/core/Maths.h"

namespace engine {

Voice::Voice(Ref<AudioClip> clip, VoiceOptions options)
    : _clip(std::move(clip)), _options(std::move(options)) {}

float Voice::Gain() const {
  if (!_begun || _ended || _paused) {
    return 0;
  }
  float gain = _options.volume;
  // Half way through the fade-in, a volume of 0.8 gives 0.4. With no fade-in this is never true,
  // so nothing is divided by 0.
  if (_position < _options.fadeIn) {
    gain *= static_cast<float>(_position) / _options.fadeIn;
  }
  if (_fadeLeft) {
    gain *= *_fadeLeft / _options.fadeOut;
  }
  if (_options.level) {
    gain *= _options.level();
  }
  return Clamp01(gain);
}

void Voice::SetPaused(bool paused) {
  _paused = paused;
  RefreshStream();
}

void Voice::FadeOut() {
  // What cannot be heard ends at once. A running fade is not restarted, which matters because
  // `Advance` calls this every frame once the owner is gone.
  if (_options.fadeOut <= 0 || !_begun || _paused) {
    Stop();
  } else if (!_fadeLeft) {
    _fadeLeft = _options.fadeOut;
  }
}

void Voice::Stop() {
  _ended = true;
  _stream.reset();
}

void Voice::Begin() {
  _begun = true;
  if (auto* output = App::Find<AudioOutput>()) {
    _stream = output->Open(_clip->Samples(), _options.loop, Gain());
    RefreshStream();
  }
}

void Voice::Advance(float seconds) {
  // Stands before the pause check, so a paused voice also ends with its owner.
  if (_options.owner.IsSet() && !_options.owner.IsAlive()) {
    FadeOut();
  }
  if (_paused) {
    return;
  }
  if (!_begun) {
    _options.delay -= seconds;
    return;
  }
  _position += seconds;
  if (_fadeLeft) {
    *_fadeLeft -= seconds;
  }
  const bool playedOut = !_options.loop && _position >= _clip->Length();
  if (playedOut || (_fadeLeft && *_fadeLeft <= 0)) {
    Stop();
  }
  RefreshStream();
}

void Voice::RefreshStream() {
  if (_stream) {
    _stream->SetGain(Gain());
    // Either pause is enough to hold the stream; the end of one does not lift the other.
    _stream->SetPaused(_paused || App::Current().IsPaused());
  }
}

}  // namespace engine
