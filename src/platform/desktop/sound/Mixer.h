#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/desktop/sound/Limiter.h"
#include "platform/desktop/sound/MixerChannel.h"

namespace platform {

/// Sums the sounds that play at once into what the card plays. Each sound comes in at its own
/// gain; the sum leaves room for several of them, and the limiter catches what would still clip.
class Mixer {
 public:
  Mixer();

  /// Empty when every channel is taken.
  std::weak_ptr<MixerChannel> Add(const engine::SampleFile& samples, bool loop, float gain);
  /// Silences and forgets every sound.
  void Clear();

  /// On the audio thread: the next stereo frames, two values a frame.
  void Fill(std::span<std::int16_t> output);

 private:
  static constexpr int kChannelCount = 48;

  std::mutex _mixing;  ///< Guards the channels against the audio thread.
  std::array<std::shared_ptr<MixerChannel>, kChannelCount> _channels;
  std::vector<float> _sum;  ///< Belongs to the audio thread, like the limiter.
  Limiter _limiter;
};

}  // namespace platform
