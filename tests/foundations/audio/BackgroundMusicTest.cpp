/*
 * Checks which melody is heard when menu and game music are asked for in turn, paused or muted.
 * The calls are static and go on working after the object that brought the components is
 * destroyed, but they do nothing before it has started. Every test therefore launches first, apart
 * from the one that checks the early calls.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Playback.h"
#include "foundations/audio/AudioManager.h"
#include "foundations/audio/BackgroundMusic.h"
#include "support/TestApp.h"

namespace CoreUtils::SoundManager::Audio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kMenu = "sounds/music/menu";
const std::string kForest = "sounds/music/forest";
const std::string kOcean = "sounds/music/ocean";

/// As at launch: the first scene's object is gone before anyone asks for music.
void Launch(TestApp& app) {
  const Ref<GameObject> object = GameObject::Create("Launch");
  object->Add<AudioManager>();
  object->Add<BackgroundMusic>();
  // The components need a frame to start before their object is destroyed.
  app.Step();
  object->DestroyNow();
}

TEST(BackgroundMusic, TheMenuMelodyWaitsDuringTheGameAndOnlyAnotherReplacesIt) {
  TestApp app;
  Launch(app);
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
  BackgroundMusic::PlayGameBackgroundMusic(kForest);
  BackgroundMusic::PlayGameBackgroundMusic(kOcean);
  BackgroundMusic::PlayMainMenuBackgroundMusic("missing");
  // Forest goes on: neither a second game melody nor a menu address that cannot be found
  // interrupts it.
  EXPECT_THAT(Playback::Playing(), ElementsAre(kForest));

  BackgroundMusic::PlayMainMenuBackgroundMusic(kMenu);
  EXPECT_THAT(Playback::Playing(), ElementsAre(kMenu));
  EXPECT_EQ(Playback::TimesPlayed(kMenu), 1);

  BackgroundMusic::PlayMainMenuBackgroundMusic(kForest);
  EXPECT_THAT(Playback::Playing(), ElementsAre(kForest));
  BackgroundMusic::PlayGameBackgroundMusic("missing");
  // The earlier request for ocean was remembered though it did not play, and the missing address
  // does not replace it.
  EXPECT_THAT(Playback::Playing(), ElementsAre(kOcean));
}

TEST(BackgroundMusic, APausedGameMelodyStartsAfreshAndLeavesNoSourceBehind) {
  TestApp app;
  Launch(app);
  BackgroundMusic::PlayGameBackgroundMusic(kForest);
  BackgroundMusic::PauseAllBackgroundMusics();
  EXPECT_THAT(Playback::Playing(), IsEmpty());
  BackgroundMusic::PlayGameBackgroundMusic(kForest);
  // The frame lets the paused melody's source go before the sources are counted.
  app.Step();
  EXPECT_EQ(Playback::TimesPlayed(kForest), 2);
  EXPECT_EQ(World::FindAll<AudioSource>().size(), 1);
}

TEST(BackgroundMusic, MutingNeedsAStartedInstanceAndIsAnnouncedAndSaved) {
  TestApp app;
  BackgroundMusic::MuteBackgroundMusic(true);
  BackgroundMusic::PlayMainMenuBackgroundMusic(kMenu);
  BackgroundMusic::PlayGameBackgroundMusic(kForest);
  Launch(app);
  // The early calls left no trace: neither the muting nor the requests are caught up on.
  EXPECT_FALSE(BackgroundMusic::IsBackgroundMusicMuted());
  EXPECT_THAT(Playback::Played(), IsEmpty());

  std::vector<bool> announced;
  const Object listener;
  BackgroundMusic::SoundEndableSwitched->Subscribe(listener,
                                                   [&](bool on) { announced.push_back(on); });
  BackgroundMusic::MuteBackgroundMusic(false);
  BackgroundMusic::MuteBackgroundMusic(true);
  // What is announced is whether music is on, the opposite of the argument, and it is announced
  // even when nothing changes.
  EXPECT_THAT(announced, ElementsAre(true, false));

  app.Relaunch();
  Launch(app);
  // The muting outlives the relaunch, but it takes a newly started instance to report it.
  EXPECT_TRUE(BackgroundMusic::IsBackgroundMusicMuted());
}

}  // namespace
}  // namespace CoreUtils::SoundManager::Audio
