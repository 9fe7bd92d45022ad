/*
 * Listens to which clips are played as items are collected, and checks that one call silences
 * sounds started elsewhere. The ladders are read as strings of digits, one for each call.
 */
#include "engine/audio/Playback.h"
#include "engine/content/Assets.h"
#include "services/sounds/AudioWorld.h"
#include "services/sounds/MissionSounds.h"
#include "support/TestApp.h"

namespace {

class AudioWorldTest : public testing::Test {
 protected:
  /// The last character of each clip's address.
  std::string Ladder(void (AudioWorld::*play)(), const std::vector<float>& pausesAfter) {
    std::string rungs;
    for (const float pause : pausesAfter) {
      (audio.*play)();
      app.Advance(pause);
      rungs += Playback::Played().back().back();
    }
    return rungs;
  }

  // The app comes first, as the sounds are loaded while it runs.
  TestApp app;
  AudioWorld audio{Assets::Load<WorldSounds>("sounds/world-sounds")};
};

TEST_F(AudioWorldTest, CoinsClimbToTheTopAndStartAgainAfterAPause) {
  // A pause of 0.9 seconds keeps the climb going, but the 1.1 at the end resets it, so the next
  // ladder starts at 1.
  EXPECT_EQ(Ladder(&AudioWorld::PlayCollectCoin, {0.9F, 0.1F, 1.1F}), "123");
  // Ten coins reach the top at the eighth, and the last two repeat it.
  EXPECT_EQ(Ladder(&AudioWorld::PlayCollectCoin, std::vector(10, 0.1F)), "1234567888");
}

TEST_F(AudioWorldTest, MissionItemsClimbOnlyOnce) {
  // Even five seconds do not reset this ladder, which stays on its third rung.
  EXPECT_EQ(Ladder(&AudioWorld::PlayCollectMissionItem, {5, 5, 5, 5}), "1233");
}

TEST_F(AudioWorldTest, StoppingReachesTheSoundsOfTheMiniGamesAndButtons) {
  const Ref<GameObject> button = app.Spawn(R"(
Canvas: {}
EventSystem: {}
children:
  Go: {Rect: {size: 200}, Image: {}, Button: {}, OnClickButtonSoundPlayer: sounds/run/finish}
)");
  app.Step();
  app.Tap("Go");
  MissionSounds(Assets::Load<MissionSoundsConfig>("sounds/mission-sounds")).PlayWrong();
  app.Step();
  EXPECT_THAT(Playback::Playing(),
              testing::ElementsAre("sounds/run/finish", "sounds/minigames/wrong"));

  // Neither sound was started through this object, yet both have to stop.
  audio.StopAudio();
  EXPECT_THAT(Playback::Playing(), testing::IsEmpty());
}

}  // namespace
