/*
 * Checks the baked sounds as the game would load them, and how damaged files are refused. The
 * samples are read straight from the file at the place the clip gives, as 16-bit stereo with left
 * and right taking turns. From them the tests judge loudness and clicks at the ends.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "support/TestApp.h"

namespace {

std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
  // The size is in bytes, so it is halved to get the number of samples.
  std::vector<std::int16_t> samples(clip.Samples().size / sizeof(std::int16_t));
  std::ifstream file(clip.Samples().path, std::ios::binary);
  file.seekg(static_cast<std::streamoff>(clip.Samples().offset));
  file.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(clip.Samples().size));
  return samples;
}

/// The largest move of the left channel from one frame to the next, near the start.
int LargestOpeningStep(const std::vector<std::int16_t>& samples) {
  int largest = 0;
  // Steps of two stay on the left channel, and the start at 2 leaves a frame to look back to. The
  // samples must number at least 1000.
  for (std::size_t index = 2; index < 1000; index += 2) {
    largest = std::max(largest, std::abs(samples[index] - samples[index - 2]));
  }
  return largest;
}

TEST(AudioClip, EveryBakedSoundIsAudibleBelowThePeakLimitAndFreeOfClicks) {
  const TestApp app;
  const std::vector<std::string> files = ContentFiles::List("sounds", ".wav");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const Ref<AudioClip> clip = Assets::Load<AudioClip>(file.substr(0, file.rfind('.')));
    const std::vector<std::int16_t> samples = SamplesOf(*clip);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The minus turns lowest into an int, and the plus does the same for highest, since std::max
    // needs two equal types. A peak of 16384 is half of the full scale, or about -6 decibels.
    const double peakDecibels = 20 * std::log10(std::max(-lowest, +highest) / 32768.0);
    EXPECT_LT(peakDecibels, -3);
    EXPECT_GT(peakDecibels, -30);

    const int first = samples.front();
    // The very last sample belongs to the right channel, so the left one is next to last.
    const int last = samples[samples.size() - 2];
    if (clip->IsLoop()) {
      // A loop jumps from its last frame to its first. That jump is not heard as a click if the
      // tune itself moves as far between two frames.
      EXPECT_LE(std::abs(first - last), LargestOpeningStep(samples));
    } else {
      // A sound that plays once starts from silence and ends in it, so any other value would be a
      // sudden jump.
      EXPECT_EQ(first, 0);
      EXPECT_EQ(last, 0);
    }
  }
}

TEST(AudioClip, ATuneLoopsAfterExactlyItsBars) {
  const TestApp app;
  const Ref<AudioClip> polka = Assets::Load<AudioClip>("sounds/music/candy");
  EXPECT_TRUE(polka->IsLoop());
  // 32 bars of 4 beats are 128 beats, which at 128 a minute last exactly 60 seconds.
  EXPECT_FLOAT_EQ(polka->Length(), 32 * 4 * 60.0F / 128);
}

TEST(AudioClip, ADamagedFileIsAnErrorForItsCaller) {
  const TestApp app;
  const std::string good = ContentFiles::Read("sounds/interface/click.wav");
  // Overwrites as many bytes as it is given, so the file keeps its length and only the header
  // field is wrong.
  const auto patched = [&](std::size_t offset, const std::string& bytes) {
    return std::string(good).replace(offset, bytes.size(), bytes);
  };
  // The zeros are built with a count, because a literal would end at its first zero byte and patch
  // nothing.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"not a sound", "<html>Not found</html>"},
      {"header only", good.substr(0, 30)},
      {"cut short", good.substr(0, good.size() / 2)},
      {"no samples", patched(40, std::string(4, '\0'))},
      {"enormous", patched(40, "\xFC\xFF\xFF\xFF")},
      {"endless chunk", patched(16, "\xF8\xFF\xFF\xFF")},
      {"mono", patched(22, "\x01")},
  };
  std::filesystem::create_directories(app.DataFolder());
  const std::string path = app.DataFolder() + "/damaged.wav";
  for (const auto& [fault, bytes] : cases) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before Inspect opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_THROW(SampleFile::Inspect(path), ContentError) << fault;
  }
  // A sound that does not exist gives the same kind of error as a damaged one, so a caller needs
  // just one handler.
  EXPECT_THROW(Assets::Load<AudioClip>("sounds/missing"), ContentError);
}

}  // namespace
