/*
 * Checks that the saved sound switches reach the mixer before the sound gate opens, and that the
 * gate opens even when the mixer cannot be loaded. The tests read the gain of a mixer group, the
 * gate's state and its time-out message.
 */
#include "app/StartupHooks.h"
#include "engine/content/ContentFiles.h"
#include "foundations/preferences/AppPrefs.h"
#include "services/sounds/SoundReadyService.h"
#include "shell/sounds/AudioVolumeSetter.h"
#include "support/BootGame.h"

namespace {

constexpr std::string_view kTimedOut = "[SoundReadyService] Timed out";

TEST(AudioVolumeSetter, AppliesTheSavedSwitchesBeforeTheGateOpens) {
  TestApp app;
  AppPrefs::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, 0.5F);
  BootGame(app);

  // A saved music volume of 0.5 still leaves the music silent, while effects, with nothing saved,
  // play at full gain.
  EXPECT_EQ(AudioMixer::GainOf(MixerGroup::Music), 0);
  EXPECT_EQ(AudioMixer::GainOf(MixerGroup::Effects), 1);
  // Past the five seconds of the time-out, so a missing message means that the gate opened by
  // itself.
  app.Advance(6);
  EXPECT_FALSE(app.Logged(kTimedOut));
}

TEST(AudioVolumeSetter, AnEarlySwitchCountsAndSwitchingOnRestoresTheMixersOwnLevel) {
  TestApp app;
  ContentFiles::Define("sounds/mixer", R"(
type: AudioMixer
groups:
  Music: {parameter: MusicVolume}
  Effects: {parameter: SfxVolume, decibels: -20}
)");
  app.Spawn("from: shell/bootstrapper");
  // Switched before the gate is awaited; the setting must not be lost while the sound is getting
  // ready.
  AudioVolumeSetter::Instance()->UpdateSfxVolume(false);
  app.Await(SoundReadyService::WaitReadyAsync());
  EXPECT_EQ(AudioMixer::GainOf(MixerGroup::Effects), 0);

  AudioVolumeSetter::Instance()->UpdateSfxVolume(true);
  // The mixer's own level of -20 decibels is a gain of 10^(-20/20) = 0.1, so switching on does not
  // mean a gain of 1.
  EXPECT_FLOAT_EQ(AudioMixer::GainOf(MixerGroup::Effects), 0.1F);
}

TEST(AudioVolumeSetter, WithoutItsMixerTheGateOpensAfterFiveSeconds) {
  TestApp app;
  RunStartupHooks();
  app.Spawn("{from: shell/bootstrapper, AudioVolumeSetter: {_audioSettings: {Mixer: missing}}}");
  // 4.9 seconds is just short of the time-out, and the 0.3 added below makes 5.2, just past it.
  app.Advance(4.9F);
  EXPECT_FALSE(SoundReadyService::IsReady());
  app.Advance(0.3F);

  EXPECT_TRUE(SoundReadyService::IsReady());
  EXPECT_TRUE(app.Logged(kTimedOut));
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("missing")));
}

}  // namespace
