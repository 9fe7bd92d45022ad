/*
 * Adds up the playing channels, scales the sum, limits it and rounds it to 16 bits. Add and Clear
 * change the channels under the lock that Fill holds while it reads them; the later steps use only
 * the audio thread's own data and run unlocked.
 */
#include "platform/desktop/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr auto kLowest = static_cast<float>(std::numeric_limits<std::int16_t>::min());
constexpr auto kHighest = static_cast<float>(std::numeric_limits<std::int16_t>::max());
// Music, an engine and an effect or two fit in the room under the ceiling; only a crowd of
// effects at once needs the limiter.
constexpr float kHeadroom = 0.7F;

std::int16_t Rounded(float value) {
  return static_cast<std::int16_t>(std::clamp(std::round(value), kLowest, kHighest));
}

}  // namespace

Mixer::Mixer() : _limiter(kHighest) {}

std::weak_ptr<MixerChannel> Mixer::Add(const engine::SampleFile& samples, bool loop, float gain) {
  // Built before locking, so that opening the file does not hold up the audio thread.
  auto channel = std::make_shared<MixerChannel>(samples, loop, gain);
  const std::scoped_lock lock(_mixing);
  for (std::shared_ptr<MixerChannel>& playing : _channels) {
    // A sound that has ended keeps its place until its stream lets go too.
    if (playing && playing->IsFinished()) {
      playing.reset();
    }
  }
  auto* const unused = std::ranges::find(_channels, nullptr);
  if (unused == _channels.end()) {
    return {};
  }
  *unused = std::move(channel);
  return *unused;
}

void Mixer::Clear() {
  const std::scoped_lock lock(_mixing);
  _channels.fill(nullptr);
}

void Mixer::Fill(std::span<std::int16_t> output) {
  _sum.assign(output.size(), 0);
  {
    const std::scoped_lock lock(_mixing);
    for (const std::shared_ptr<MixerChannel>& channel : _channels) {
      if (channel) {
        channel->AddTo(_sum);
      }
    }
  }
  for (float& value : _sum) {
    // Two peaks of 20000 sum to 40000 and become 28000, which the limiter then lowers to its
    // ceiling of about 26017.
    value *= kHeadroom;
  }
  _limiter.Process(_sum);
  std::ranges::transform(_sum, output.begin(), &Rounded);
}

}  // namespace platform
