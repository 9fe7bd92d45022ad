/*
 * Checks that sound settings are stored, limited and restored, and that they reach whatever is
 * playing. A controller saves its switches and volumes through the preferences, and a new one
 * after a relaunch picks them up; the playback records then tell how loud each clip is and how
 * often it was started. The exact stored texts are compared, so a change to the stored form fails
 * here even if it can still be read back.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Playback.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "foundations/audio/AudioController.h"
#include "foundations/audio/SoundEffect.h"
#include "support/TestApp.h"

namespace CoreUtils::SoundManager::Audio {
namespace {

constexpr const char* kMenu = "sounds/music/menu";
constexpr const char* kClick = "sounds/interface/click";

const std::string kKey = "SoundManager.Audio.AudioController.";
const std::string kTrue =
    "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
const std::string kFalse =
    "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs=";
const std::string kOne =
    "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==";
const std::string kZero =
    "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAAAACw==";

Ref<AudioClip> Clip(std::string_view address) {
  return Assets::Load<AudioClip>(address);
}

// The order of the names is the order in which the tests list the expected texts.
std::vector<std::string> StoredSettings() {
  std::vector<std::string> texts;
  for (const char* name : {"soundEnabled", "musicEnabled", "soundVolume", "musicVolume"}) {
    texts.push_back(Preferences::GetString(kKey + name));
  }
  return texts;
}

TEST(AudioController, SettingsAreStoredInTheirFixedFormAndSurviveARelaunch) {
  TestApp app;
  {
    // A new controller writes its defaults at once. The inner block destroys it before the
    // relaunch, so the next one can know the settings from storage alone.
    AudioController controller;
    EXPECT_THAT(StoredSettings(), testing::ElementsAre(kTrue, kTrue, kOne, kOne));
    controller.SetSoundEnabled(false);
    // Volumes are held between 0 and 1: -0.2 is stored as zero and 1.5 as one.
    controller.SetSoundVolume(-0.2F);
    controller.SetMusicVolume(1.5F);
    EXPECT_THAT(StoredSettings(), testing::ElementsAre(kFalse, kTrue, kZero, kOne));
    controller.SetMusicVolume(0.3F);
  }
  app.Relaunch();
  AudioController controller;
  controller.SetSoundVolume(1);
  controller.PlayMusicClip(Clip(kMenu), 1);
  controller.PlayAudioClip2D(Clip(kClick), 1, false);
  EXPECT_EQ(Playback::GainOf(kMenu), 0.3F);
  // The sound switch was stored as off, so full volume changes nothing.
  EXPECT_EQ(Playback::GainOf(kClick), 0);
}

TEST(SavableValue, ASettingThatCannotBeReadTakesItsDefaultAndIsRewritten) {
  const TestApp app;
  const std::string notANumber = SettingRecord<float>::Encode(std::nanf(""));
  // Four ways to be unreadable: no record at all, a record of another type, one cut short, and one
  // that holds no number.
  for (const std::string& stored : {std::string("?!"), kFalse, kZero.substr(0, 70), notANumber}) {
    Preferences::SetString("volume", stored);
    EXPECT_EQ(SavableValue<float>("volume", 1).Value(), 1) << stored;
    EXPECT_EQ(Preferences::GetString("volume"), kOne);
  }
  EXPECT_THROW(SavableValue<bool>("", true), std::invalid_argument);
}

TEST(AudioController, SwitchesAndVolumesReachWhatPlaysWithoutRestartingIt) {
  const TestApp app;
  AudioController controller;
  // Music starts while switched off, so it must play silently rather than not at all.
  controller.SetMusicEnabled(false);
  controller.PlayMusicClip(Clip(kMenu), 0.5F);
  SoundEffect::PlaySound(&controller, Clip(kClick), 7, false);
  controller.SetMusicVolume(0.5F);
  controller.SetSoundVolume(0.8F);
  EXPECT_EQ(Playback::GainOf(kMenu), 0);
  // The clip's own volume of 7 counts as 1, which leaves the controller's 0.8.
  EXPECT_EQ(Playback::GainOf(kClick), 0.8F);

  controller.SetMusicEnabled(true);
  controller.SetSoundEnabled(false);
  // The clip's 0.5 times the music volume of 0.5.
  EXPECT_EQ(Playback::GainOf(kMenu), 0.25F);
  EXPECT_EQ(Playback::GainOf(kClick), 0);
  EXPECT_EQ(Playback::TimesPlayed(kMenu), 1);
}

TEST(AudioController, EndedSourcesAreDroppedWhilePausedMusicOutlastsScenes) {
  TestApp app;
  AudioController controller;
  const int music = controller.PlayMusicClip(Clip(kMenu), 1);
  EXPECT_EQ(music, 1);
  controller.PausePlayingClip(music);
  EXPECT_FALSE(controller.IsMusicClipCodePlaying(music));
  ContentFiles::Define("Empty", "children: {}");
  app.LoadScene("Empty");

  // Even a null clip uses up a code, so the clicks below start at 3.
  EXPECT_EQ(controller.PlayAudioClip2D(nullptr, 1, false), 2);
  for (int code = 3; code < 6; ++code) {
    EXPECT_EQ(controller.PlayAudioClip2D(Clip(kClick), 1, false), code);
    app.Advance(1);
  }
  // The music and three clicks would make four sources; ended ones were dropped on the way.
  EXPECT_EQ(World::FindAll<AudioSource>().size(), 2);
  controller.ResumeClipIfInPause(music);
  EXPECT_TRUE(controller.IsMusicClipCodePlaying(music));

  controller.Dispose();
  app.Step();
  // The object goes after a frame has passed, not necessarily within Dispose.
  EXPECT_FALSE(World::FindObject("AUDIO"));
  EXPECT_FALSE(Playback::IsPlaying(kMenu));
}

}  // namespace
}  // namespace CoreUtils::SoundManager::Audio
