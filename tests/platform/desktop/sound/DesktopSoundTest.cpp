#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/audio/Playback.h"
#include "engine/content/Assets.h"
#include "platform/desktop/sound/DesktopSound.h"
#include "support/TestApp.h"

namespace platform {
namespace {

constexpr const char* kHum = "sounds/run/engine-electric";

/// A sound card that is a file, which SDL fills in real time.
class DesktopSoundTest : public testing::Test {
 protected:
  void Install(const char* driver) {
    std::filesystem::create_directories(_app.DataFolder());
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", _card.c_str(), 1);
    DesktopSound::Install();
  }

  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  /// The left channel so far.
  std::vector<int> Heard() const {
    std::vector<int> heard;
    std::ifstream file(_card, std::ios::binary);
    std::array<std::int16_t, 2> frame{};
    while (file.read(reinterpret_cast<char*>(frame.data()), sizeof frame)) {
      heard.push_back(frame[0]);
    }
    return heard;
  }

  /// Steps the app in real time, for the card runs in it, until the condition holds.
  bool InRealTime(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 500; ++attempt) {
      _app.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (condition()) {
        return true;
      }
    }
    return false;
  }

  /// Waits until the last twentieth of a second was sound, or was silence.
  bool Becomes(bool audible) {
    constexpr int kWindow = SampleFile::kRate / 20;
    return InRealTime([&] {
      const std::vector<int> heard = Heard();
      if (heard.size() < kWindow) {
        return false;
      }
      const auto zeros = std::count(heard.end() - kWindow, heard.end(), 0);
      return audible ? zeros < kWindow / 10 : zeros == kWindow;
    });
  }

  TestApp _app;
  std::string _card = _app.DataFolder() + "/card.raw";
};

TEST_F(DesktopSoundTest, StartingMutingAndStoppingAreHeardWithoutAClick) {
  Install("disk");
  const Ref<Voice> voice = Playback::Start(Assets::Load<AudioClip>(kHum), {.loop = true});
  ASSERT_TRUE(Becomes(true));
  voice->SetVolume(0);
  ASSERT_TRUE(Becomes(false));
  voice->SetVolume(1);
  ASSERT_TRUE(Becomes(true));
  voice->Stop();
  ASSERT_TRUE(Becomes(false));

  // The hum itself moves by less than this from one sample to the next.
  const auto jumps = [](int from, int to) { return std::abs(to - from) > 60; };
  const std::vector<int> heard = Heard();
  EXPECT_EQ(std::ranges::adjacent_find(heard, jumps), heard.end());
}

TEST_F(DesktopSoundTest, ChannelsAreUsedAgainAndTheBackgroundIsSilent) {
  Install("disk");
  const Ref<AudioClip> hum = Assets::Load<AudioClip>(kHum);
  std::vector<Ref<Voice>> crowd(100);
  std::ranges::generate(crowd, [&] { return Playback::Start(hum, {.loop = true}); });
  ASSERT_TRUE(Becomes(true));
  App::Current().SetPaused(true);
  ASSERT_TRUE(Becomes(false));
  std::ranges::for_each(crowd, [](const Ref<Voice>& voice) { voice->Stop(); });

  Playback::Start(hum, {.loop = true});
  App::Current().SetPaused(false);
  EXPECT_TRUE(Becomes(true));
}

TEST_F(DesktopSoundTest, WithoutACardTheGamePlaysOn) {
  Install("none-such");
  Playback::Start(Assets::Load<AudioClip>(kHum));
  EXPECT_TRUE(InRealTime([&] { return _app.Logged("Playing without sound"); }));
  EXPECT_TRUE(Playback::IsPlaying(kHum));
}

}  // namespace
}  // namespace platform
