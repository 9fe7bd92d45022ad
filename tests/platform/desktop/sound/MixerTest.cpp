#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "platform/desktop/sound/Mixer.h"

namespace platform {
namespace {

using engine::SampleFile;

constexpr float kFullScale = 32767;
constexpr int kBlockFrames = SampleFile::kRate / 100;

/// Seconds in frames.
constexpr int Frames(double seconds) {
  return static_cast<int>(seconds * SampleFile::kRate);
}

/// The mixer that plays the game's sounds, fed by hand, a hundredth of a second at a time.
class MixerTest : public testing::Test {
 protected:
  /// A tone of that many whole cycles a second, on the left, the right, or both.
  SampleFile Tone(const std::string& name, int hertz, float share, double seconds, bool left = true,
                  bool right = true) {
    const std::string path = testing::TempDir() + "mixer-" + name + ".raw";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (int frame = 0; frame < Frames(seconds); ++frame) {
      const double turn = 2 * std::numbers::pi * hertz * frame / SampleFile::kRate;
      const auto value =
          static_cast<std::int16_t>(std::lround(share * kFullScale * std::sin(turn)));
      const std::array<std::int16_t, 2> pair{left ? value : std::int16_t{0},
                                             right ? value : std::int16_t{0}};
      file.write(reinterpret_cast<const char*>(pair.data()), sizeof pair);
    }
    return {.path = path, .size = static_cast<std::size_t>(Frames(seconds)) * 4};
  }

  /// Plays on for that long.
  void Play(double seconds) {
    for (int block = 0; block < Frames(seconds) / kBlockFrames; ++block) {
      std::vector<std::int16_t> output(std::size_t{kBlockFrames} * 2);
      mixer.Fill(output);
      heard.insert(heard.end(), output.begin(), output.end());
    }
  }

  /// The loudest sample of one side between those two times, as a share of full scale.
  float Peak(double from, double to, int side) const {
    float peak = 0;
    for (int frame = Frames(from); frame < Frames(to); ++frame) {
      peak = std::max(
          peak, std::abs(heard.at((static_cast<std::size_t>(frame) * 2) + side) / kFullScale));
    }
    return peak;
  }

  Mixer mixer;
  std::vector<std::int16_t> heard;
};

constexpr int kLeft = 0;
constexpr int kRight = 1;

TEST_F(MixerTest, ARunOfLoudSoundsNeitherClipsNorPumpsTheMusicUnderIt) {
  // The music is heard on the left and the effects on the right, so the left tells what the
  // mix does to the music while the effects play.
  constexpr double kBurstSeconds = 0.1;
  constexpr double kBurstsEvery = 0.25;
  constexpr int kBursts = 12;
  constexpr int kAtOnce = 3;
  constexpr double kTrainStarts = 1;
  constexpr double kTrainEnds = kTrainStarts + kBursts * kBurstsEvery;
  constexpr double kCycle = 0.01;
  const float kOneDecibel = std::pow(10.0F, 1.0F / 20);
  mixer.Add(Tone("music", 100, 0.3F, 1, true, false), true, 1);
  const SampleFile burst = Tone("burst", 1000, 0.6F, kBurstSeconds, false, true);

  Play(kTrainStarts);
  for (int count = 0; count < kBursts; ++count) {
    for (int voice = 0; voice < kAtOnce; ++voice) {
      mixer.Add(burst, false, 1);
    }
    Play(kBurstsEvery);
  }
  Play(2.5);

  EXPECT_LE(std::max(Peak(0, kTrainEnds + 1, kLeft), Peak(0, kTrainEnds + 1, kRight)),
            1 / kOneDecibel);
  const float alone = Peak(kTrainStarts - 0.5, kTrainStarts, kLeft);
  float lowest = alone;
  float highest = 0;
  for (double at = kTrainStarts + kBurstSeconds; at < kTrainEnds; at += kCycle) {
    lowest = std::min(lowest, Peak(at, at + kCycle, kLeft));
    highest = std::max(highest, Peak(at, at + kCycle, kLeft));
  }
  EXPECT_LT(lowest, alone) << "the loud sounds are not made room for";
  EXPECT_LT(highest / lowest, std::pow(10.0F, 0.5F / 20)) << "the music pumps";
  EXPECT_NEAR(Peak(kTrainEnds + 2, kTrainEnds + 2.5, kLeft), alone, 0.001F);
}

}  // namespace
}  // namespace platform
