#include "platform/desktop/sound/DesktopSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

// The header leaves `snd_lib_error_set_local` outside its own such block.
extern "C" {
#include <alsa/asoundlib.h>
}

#include <algorithm>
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
  std::weak_ptr<MixerChannel> _channel;
};

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, std::va_list /*arguments*/) {}

bool OpenCard() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return false;
  }
  if (Mix_OpenAudioDevice(SampleFile::kRate, AUDIO_S16LSB, SampleFile::kChannels, kBufferFrames,
                          nullptr, kNoFormatChanges) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

void DesktopSound::Install() {
  // With no card, ALSA prints every step of its search. SDL's one line says enough.
  const snd_local_error_handler_t usual = snd_lib_error_set_local(IgnoreAlsaError);
  const bool isOpen = OpenCard();
  snd_lib_error_set_local(usual);
  if (isOpen) {
    engine::App::Provide<AudioOutput>(std::shared_ptr<DesktopSound>(new DesktopSound()));
  } else {
    engine::Log::Info("Playing without sound: {}", SDL_GetError());
  }
}

DesktopSound::DesktopSound() {
  Mix_AllocateChannels(kChannelCount);
}

DesktopSound::~DesktopSound() {
  _channels.fill(nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<engine::AudioStream> DesktopSound::Open(const SampleFile& samples, bool loop,
                                                        float gain) {
  for (std::shared_ptr<MixerChannel>& channel : _channels) {
    if (channel && channel->IsFinished()) {
      channel.reset();
    }
  }
  auto* const unused = std::ranges::find(_channels, nullptr);
  if (unused == _channels.end()) {
    return nullptr;
  }
  const auto number = static_cast<int>(unused - _channels.begin());
  *unused = std::make_shared<MixerChannel>(number, samples, loop, gain);
  return std::make_unique<ChannelStream>(*unused);
}

}  // namespace platform
