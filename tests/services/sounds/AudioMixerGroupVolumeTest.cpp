/*
 * Sets a mixer parameter through its wrapper and resets it to the level from before.
 */
#include "engine/content/Assets.h"
#include "services/sounds/AudioMixerGroupVolume.h"
#include "support/TestApp.h"

namespace {

using Kelvora::Trekko::Sounds::AudioMixerGroupVolume;

TEST(AudioMixerGroupVolume, GoesBackToTheLevelItFoundAndReportsAnUnknownParameter) {
  TestApp app;
  const Ref<AudioMixer> mixer = Assets::Load<AudioMixer>("sounds/mixer");
  mixer->SetParameter("MusicVolume", -7);
  // Created after the parameter is set to -7, because that is the level it has to remember.
  const AudioMixerGroupVolume music(mixer, "MusicVolume");
  music.SetValue(-20);
  music.ResetValue();
  EXPECT_EQ(music.GetCurrentValue(), -7);

  // An unknown name is reported as an error and does not throw.
  const AudioMixerGroupVolume unknown(mixer, "Voices");
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre("Have not exist exposed parameter Voices"));
}

}  // namespace
