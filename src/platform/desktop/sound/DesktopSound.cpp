/*
 * Plays the app's sounds through an SDL audio device. The constructor starts a thread that runs
 * OpenCard, and meanwhile Open can already add sounds to the mixer; once the device runs, SDL
 * calls Mix to pull their sum. `_isSettled` is the signal between the threads: it is set last, and
 * `_failure` may be read only after it is seen true. ReportOpening polls it in the frame loop and
 * empties the mixer if the card failed.
 */
#include "platform/desktop/sound/DesktopSound.h"

#include <SDL.h>

// The header leaves `snd_lib_error_set_local` outside its own such block.
extern "C" {
#include <alsa/asoundlib.h>
}

#include <cstdarg>

#include "engine/audio/AudioClip.h"
#include "engine/core/App.h"

namespace platform {
namespace {

using engine::SampleFile;

constexpr int kBufferFrames = 1024;
// The samples are mixed as they lie in their files; SDL converts the mix to suit the card.
constexpr int kNoFormatChanges = 0;

/// The engine's hold on a channel, which plays on for a moment after it is let go.
class ChannelStream final : public engine::AudioStream {
 public:
  explicit ChannelStream(std::weak_ptr<MixerChannel> channel) : _channel(std::move(channel)) {}
  ChannelStream(const ChannelStream&) = delete;
  ChannelStream& operator=(const ChannelStream&) = delete;

  ~ChannelStream() override {
    if (const auto channel = _channel.lock()) {
      channel->Release();
    }
  }

  void SetGain(float gain) override {
    if (const auto channel = _channel.lock()) {
      channel->SetGain(gain);
    }
  }

  void SetPaused(bool paused) override {
    if (const auto channel = _channel.lock()) {
      channel->SetPaused(paused);
    }
  }

 private:
  // Weak, because the mixer owns the channel. Once the mixer has dropped it, the lock gives null
  // and the calls above do nothing.
  std::weak_ptr<MixerChannel> _channel;
};

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, std::va_list /*arguments*/) {}

}  // namespace

void DesktopSound::Install() {
  engine::App::Provide<AudioOutput>(std::make_shared<DesktopSound>());
}

// `_opener` is declared last, so the members that the new thread uses are built before it starts.
DesktopSound::DesktopSound()
    : _opener(SDL_CreateThread(&DesktopSound::OpenCard, "open sound", this)) {
  engine::App::At(engine::Phase::Tasks).Subscribe(this, &DesktopSound::ReportOpening);
  if (_opener == nullptr) {
    _failure = SDL_GetError();
    // No thread will settle this, so it is done here, and ReportOpening then logs the failure as
    // usual.
    _isSettled = true;
  }
}

DesktopSound::~DesktopSound() {
  // The thread writes `_card`, so it has to end before `_card` is read. A null thread is passed
  // over.
  SDL_WaitThread(_opener, nullptr);
  if (_card != 0) {
    // Closing ends the calls to Mix before the mixer that they use is destroyed.
    SDL_CloseAudioDevice(_card);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

std::unique_ptr<engine::AudioStream> DesktopSound::Open(const SampleFile& samples, bool loop,
                                                        float gain) {
  if (IsSilent()) {
    return nullptr;
  }
  std::weak_ptr<MixerChannel> channel = _mixer.Add(samples, loop, gain);
  if (channel.expired()) {
    return nullptr;
  }
  return std::make_unique<ChannelStream>(std::move(channel));
}

int DesktopSound::OpenCard(void* self) {
  auto& sound = *static_cast<DesktopSound*>(self);
  // With no card, ALSA prints every step of its search. SDL's one line says enough.
  const snd_local_error_handler_t usual = snd_lib_error_set_local(IgnoreAlsaError);
  SDL_AudioSpec wanted{.freq = SampleFile::kRate,
                       .format = AUDIO_S16LSB,
                       .channels = SampleFile::kChannels,
                       .samples = kBufferFrames,
                       .callback = &DesktopSound::Mix,
                       .userdata = self};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    sound._failure = SDL_GetError();
  } else if (sound._card = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, kNoFormatChanges);
             sound._card == 0) {
    sound._failure = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    // SDL opens a device paused; Mix is called only from here on.
    SDL_PauseAudioDevice(sound._card, 0);
  }
  snd_lib_error_set_local(usual);
  sound._isSettled = true;
  return 0;
}

bool DesktopSound::IsSilent() const {
  return _isSettled && _failure;
}

void DesktopSound::ReportOpening() {
  if (!_isSettled) {
    return;
  }
  engine::App::At(engine::Phase::Tasks).Unsubscribe(this);
  if (_failure) {
    engine::Log::Info("Playing without sound: {}", *_failure);
    // Sounds added while the card was opening would wait for ever, as nothing calls Mix.
    _mixer.Clear();
  }
}

void DesktopSound::Mix(void* self, std::uint8_t* bytes, int length) {
  auto& sound = *static_cast<DesktopSound*>(self);
  // The length is in bytes: 1024 stereo frames are 4096 bytes, or 2048 values.
  sound._mixer.Fill({reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)});
}

}  // namespace platform
