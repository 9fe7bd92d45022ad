/*
 * Checks the player of sound events and the trigger component that plays them from content. The
 * tests start sounds as music, interface sounds or sounds at an object, move the TestApp's clock
 * by frames or seconds, and read the result from Playback. Volumes are checked as gains, where the
 * mixer's decibels, a fade and the distance to the listener show up as numbers. No sound device is
 * consulted, so what Playback reports is the whole of the evidence.
 */
#include "engine/audio/Playback.h"
#include "engine/audio/SoundEventPlayer.h"
#include "engine/audio/SoundTrigger.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kMenu = "sounds/music/menu";
constexpr const char* kForest = "sounds/music/forest";
constexpr const char* kEngine = "sounds/run/engine-car";
constexpr const char* kWin = "sounds/minigames/win";

Ref<SoundEvent> Sound(std::string_view address) {
  return Assets::Load<SoundEvent>(address);
}

TEST(SoundEventPlayer, ASoundWaitsForItsDelayAndLastsItsLengthWhateverTheGameTime) {
  TestApp app;
  // With game time at a standstill, the delay and the length can only pass by another clock.
  Time::SetScale(0);
  SoundEventPlayer::PlayInterface(Sound(kWin), 0.5F);
  // Half a second is 30 frames of a sixtieth: 27 fall short of it, and the 4 after them make 31,
  // which is past it.
  app.Step(27);
  EXPECT_THAT(Playback::Played(), IsEmpty());
  app.Step(4);
  EXPECT_THAT(Playback::Played(), ElementsAre(kWin));

  // The length in whole frames, less three, stops just before the end, and the five frames after
  // that go past it.
  app.Step(static_cast<int>(Sound(kWin)->Length() / TestApp::kFrame) - 3);
  EXPECT_TRUE(Playback::IsPlaying(kWin));
  app.Step(5);
  EXPECT_FALSE(Playback::IsPlaying(kWin));
}

TEST(SoundEventPlayer, EachStopReachesOnlyItsOwnSounds) {
  TestApp app;
  const Ref<GameObject> car = GameObject::Create("Car");
  const Ref<GameObject> other = GameObject::Create("Other");
  SoundEventPlayer::PlayMusic(Sound(kMenu));
  SoundEventPlayer::PlayAt(Sound(kEngine), *car);
  SoundEventPlayer::PlayAt(Sound(kEngine), *car);
  SoundEventPlayer::PlayAt(Sound(kEngine), *other);
  SoundEventPlayer::PlayInterface(Sound(kWin));
  SoundEventPlayer::PlayInterface(Sound(kWin), 0.2F);
  SoundEventPlayer::PlayInterface(nullptr);
  // The sound with a delay of 0.2 seconds has not begun yet and null adds nothing, so kWin is
  // listed once.
  EXPECT_THAT(Playback::Playing(), ElementsAre(kMenu, kEngine, kEngine, kWin));

  // The engine was only played at objects, so a stop meant for interface sounds must leave it
  // alone.
  SoundEventPlayer::StopInterface(Sound(kEngine));
  SoundEventPlayer::StopAllInterface();
  // Long enough for the delayed sound to have begun, had the stop missed the one still waiting.
  app.Advance(0.5F);
  EXPECT_THAT(Playback::Playing(), ElementsAre(kMenu, kEngine, kEngine));

  SoundEventPlayer::StopAllAt(*other);
  EXPECT_THAT(Playback::Playing(), ElementsAre(kMenu, kEngine));

  SoundEventPlayer::StopEverything(Ending::AtOnce);
  // No frame has passed since the stop, so the gains must drop to zero without a fade.
  EXPECT_EQ(Playback::GainOf(kMenu) + Playback::GainOf(kEngine), 0);
}

TEST(SoundEventPlayer, ALoopEndsWithItsObjectButAShortSoundPlaysOut) {
  TestApp app;
  const Ref<GameObject> car = GameObject::Create("Car");
  SoundEventPlayer::PlayAt(Sound(kEngine), *car);
  app.Advance(5);
  SoundEventPlayer::PlayAt(Sound(kWin), *car);
  EXPECT_THAT(Playback::Playing(), ElementsAre(kEngine, kWin));
  car->Destroy();
  app.Step(2);
  EXPECT_THAT(Playback::Playing(), ElementsAre(kWin));
}

TEST(SoundEventPlayer, NewMusicFadesTheOldOut) {
  TestApp app;
  SoundEventPlayer::PlayMusic(Sound(kMenu));
  SoundEventPlayer::PlayMusic(Sound(kForest));
  // The old music no longer counts as playing although it is still heard while it fades, as the
  // gain below shows.
  EXPECT_FALSE(SoundEventPlayer::IsMusicPlaying(Sound(kMenu)));
  app.Advance(0.15F);
  EXPECT_NEAR(Playback::GainOf(kMenu), 0.5, 0.1);
  app.Advance(70);
  EXPECT_EQ(Playback::GainOf(kMenu), 0);
  EXPECT_TRUE(SoundEventPlayer::IsMusicPlaying(Sound(kForest)));
}

TEST(SoundEventPlayer, TheMixerSetsEachGroupInDecibels) {
  const TestApp app;
  SoundEventPlayer::PlayMusic(Sound(kMenu));
  SoundEventPlayer::PlayInterface(Sound(kWin));
  const Ref<AudioMixer> mixer = Assets::Load<AudioMixer>("sounds/mixer");
  EXPECT_EQ(mixer->Parameter("Bass"), std::nullopt);
  // A name the mixer lacks reads as nothing, and setting it reports failure instead of adding it.
  EXPECT_FALSE(mixer->SetParameter("Bass", -6));

  EXPECT_TRUE(mixer->SetParameter("MusicVolume", -80));
  EXPECT_TRUE(mixer->SetParameter("SfxVolume", -6));
  EXPECT_EQ(mixer->Parameter("SfxVolume"), -6);
  // As a ratio, -80 dB would be 0.0001, but the gain must be exactly 0, so this level counts as
  // silence.
  EXPECT_EQ(Playback::GainOf(kMenu), 0);
  // A change of -6 dB is a factor of 10 to the power of -6/20, about 0.501.
  EXPECT_NEAR(Playback::GainOf(kWin), 0.5, 0.01);
  EXPECT_TRUE(SoundEventPlayer::IsMusicPlaying(Sound(kMenu)));
}

TEST(SoundEventPlayer, AnEventPlaysItsClipsInTurnAndNeverPilesUp) {
  const TestApp app;
  ContentFiles::Define("pair", "{type: SoundEvent, clips: [click, sounds/minigames/win]}");
  ContentFiles::Define("none", "{type: SoundEvent}");
  EXPECT_THROW(Sound("none"), ContentError);
  EXPECT_EQ(Sound("pair")->Length(), Sound(kWin)->Length());

  // Clips alternate, starting with the click, so ten plays give five of each. Only the last three
  // still play: the eighth is kWin, the ninth the click and the tenth kWin.
  for (int count = 0; count < 10; ++count) {
    SoundEventPlayer::PlayInterface(Sound("pair"));
  }
  EXPECT_EQ(Playback::TimesPlayed(kWin), 5);
  EXPECT_THAT(Playback::Playing(), ElementsAre(kWin, "sounds/interface/click", kWin));
}

TEST(SoundTrigger, PlaysByHandWhileOffAndOnceWhenSwitchedOnAndPlayed) {
  TestApp app;
  const auto trigger = app.Spawn("SoundTrigger: {sound: sounds/minigames/win, enabled: false}")
                           ->Find<SoundTrigger>();
  EXPECT_EQ(Playback::TimesPlayed(kWin), 0);
  trigger->Play();
  app.Step();
  trigger->SetEnabled(true);
  // Switching on plays the sound, and a call in the same frame adds no second one. With the
  // earlier play by hand, that makes two.
  trigger->Play();
  EXPECT_EQ(Playback::TimesPlayed(kWin), 2);
}

TEST(SoundTrigger, ALoopWithARangeSwellsAsTheListenerNearsAndEndsWhenSwitchedOff) {
  TestApp app;
  const Ref<GameObject> camera = app.Spawn("AudioListener: {}");
  const Ref<GameObject> hive = app.Spawn(R"(
position: [30, 0]
SoundTrigger: {sound: {clips: [sounds/run/bees], range: 20, volume: 0.8}})");
  EXPECT_EQ(Playback::GainOf("sounds/run/bees"), 0);
  camera->SetPosition(Vec2(20, 0));
  // The listener is now 10 away, half of the range of 20, so the gain is 0.8 * (1 - 10 / 20) =
  // 0.4. It follows without a frame in between.
  EXPECT_FLOAT_EQ(Playback::GainOf("sounds/run/bees"), 0.4F);
  hive->SetActive(false);
  EXPECT_THAT(Playback::Playing(), IsEmpty());
}

}  // namespace
