/*
 * Plays clips through the simple player and checks how music cross-fades, how the music volume
 * stays apart from that of other sounds, and what ends a sound. Each test starts a TestApp, then
 * reads gains and playing sounds back from Playback by the same addresses the clips were loaded
 * from.
 */
#include "engine/audio/Playback.h"
#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;

constexpr const char* kMenu = "sounds/music/menu";
constexpr const char* kIntro = "sounds/music/intro";
constexpr const char* kWin = "sounds/minigames/win";

Ref<AudioClip> Clip(std::string_view address) {
  return Assets::Load<AudioClip>(address);
}

TEST(SimpleSoundPlayer, MusicCrossFadesUnderItsOwnGlobalVolume) {
  TestApp app;
  SimpleSoundPlayer::PlayMusic(Clip(kMenu), {.fadeOut = 1});
  SimpleSoundPlayer::PlayMusic(Clip(kIntro), {.fadeIn = 1});
  SimpleSoundPlayer::PlaySound(Clip(kWin));
  // A quarter of the way through fades of one second, the old music has fallen to 0.75 and the new
  // has risen to 0.25.
  app.Advance(0.25F);
  EXPECT_NEAR(Playback::GainOf(kMenu), 0.75, 0.03);
  EXPECT_NEAR(Playback::GainOf(kIntro), 0.25, 0.03);

  SimpleSoundPlayer::SetGlobalVolume(SoundKind::Music, 0);
  EXPECT_EQ(Playback::GainOf(kIntro), 0);
  EXPECT_EQ(Playback::GainOf(kWin), 1);
}

TEST(SimpleSoundPlayer, SoundsEndByIdOrWithTheSceneUnlessKept) {
  TestApp app;
  ContentFiles::Define("Empty", "children: {}");
  const int id = SimpleSoundPlayer::PlaySound(Clip(kMenu));
  SimpleSoundPlayer::PlaySound(Clip(kIntro));
  SimpleSoundPlayer::PlayInterface(Clip(kWin), {.keepAcrossScenes = true});
  // Playing null still gives an id that Stop accepts, and neither call disturbs the sounds already
  // started.
  SimpleSoundPlayer::Stop(SimpleSoundPlayer::PlaySound(nullptr));
  SimpleSoundPlayer::Stop(id);
  EXPECT_THAT(Playback::Playing(), ElementsAre(kIntro, kWin));
  app.LoadScene("Empty");
  EXPECT_THAT(Playback::Playing(), ElementsAre(kWin));
}

}  // namespace
