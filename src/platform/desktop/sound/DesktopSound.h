#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioOutput.h"
#include "platform/desktop/sound/MixerChannel.h"

namespace platform {

/// The desktop's sound card.
class DesktopSound final : public engine::AudioOutput {
 public:
  /// Makes it the running app's output, before anything plays. Without a card the app stays silent.
  static void Install();

  DesktopSound(const DesktopSound&) = delete;
  DesktopSound& operator=(const DesktopSound&) = delete;
  ~DesktopSound() override;

  std::unique_ptr<engine::AudioStream> Open(const engine::SampleFile& samples, bool loop,
                                            float gain) override;

 private:
  static constexpr int kChannelCount = 48;

  DesktopSound();

  std::array<std::shared_ptr<MixerChannel>, kChannelCount> _channels;
};

}  // namespace platform
