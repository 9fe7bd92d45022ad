/*
 * Follows a launch from the intro scene to the scene after it, checking sound, settings and the
 * objects left behind. Some tests load the whole IntroScene; others spawn a single object with
 * chosen fields, so that they can hold the launch back or hand it other sounds. Time moves only
 * through the app's Advance and Step calls, so each check belongs to a known moment of the launch.
 */
#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"
#include "engine/content/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/preferences/AppPrefs.h"
#include "platform/DeviceSettings.h"
#include "shell/launch/InitialSettings.h"
#include "support/BootGame.h"

namespace {

bool IsInMenu() {
  return Scenes::ActiveName() == "MainMenu";
}

std::int64_t CountNamed(std::string_view name) {
  return std::ranges::count(World::AllObjects(), name, &GameObject::Name);
}

TEST(Launch, PlaysTheIntroAndGoesOnToTheMenu) {
  TestApp app;
  app.LoadScene("IntroScene");
  EXPECT_FALSE(Input::MultiTouch());
  EXPECT_FALSE(App::Get<platform::EngineAnalyticsSettings>().enabled);
  // Still not in the menu after 2.9 seconds; the next wait allows one more, so the change has to
  // fall between 2.9 and 3.9 seconds.
  EXPECT_FALSE(app.AdvanceUntil(IsInMenu, 2.9F));
  EXPECT_EQ(Playback::TimesPlayed("sounds/music/intro"), 1);

  ASSERT_TRUE(app.AdvanceUntil(IsInMenu, 1));
  // The extra second lets the curtain fade out, which the alpha of 0 below depends on.
  app.Advance(1);
  EXPECT_EQ(SceneTransition::_instance()->Alpha(), 0);
  EXPECT_FALSE(World::Find<InitialSettings>());
  EXPECT_TRUE(Playback::IsPlaying("sounds/music/menu"));
}

TEST(Launch, KeepsTheIntroSilentWhenTheMusicIsSwitchedOff) {
  TestApp app;
  AppPrefs::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, 0);
  app.LoadScene("IntroScene");
  app.Advance(1.5F);
  EXPECT_EQ(Playback::GainOf("sounds/music/intro"), 0);
}

TEST(Launch, WaitsForTheNextSceneToBeDecided) {
  platform::DeviceOptions device;
  device.locale = "fil-PH";
  TestApp app({}, device);
  UseEmptyScenes({"Garage"});
  const auto launch = app.Spawn(R"(IntroScene: {skeletonDataAsset: foundations/intro/intro,
    orientation: Portrait, _waitForNextSceneIdIsDetermined: true})")
                          ->Find<InitialSettings>();
  // Longer than a whole ordinary launch, so only the wait can be holding it. Language and
  // orientation must be settled by now all the same.
  app.Advance(5);
  EXPECT_EQ(Localization::CurrentLanguageCode(), "tl");
  EXPECT_FALSE(App::Get<platform::OrientationSettings>().allowLandscapeLeft);

  // The scene's name goes in before the wait is completed, so that it is there when the launch
  // goes on.
  launch->sceneToLoad = "Garage";
  launch->NextSceneDeterminition.Complete(true);
  ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "Garage"; }, 1));
  EXPECT_EQ(SceneTransition::_instance()->Alpha(), 1);
}

TEST(Launch, StartsItsBackgroundSoundAndItsMainMusicWithTheIntro) {
  TestApp app;
  const auto launch = app.Spawn(R"(IntroScene: {skeletonDataAsset: foundations/intro/intro,
    audioFiles: [sounds/interface/badge, sounds/interface/door], _introMainAudio: sounds/music/menu})")
                          ->Find<InitialSettings>();
  // The new name marks the door clip as the background sound. The badge clip in the same list is
  // not played, and playback still reports the door by its path.
  launch->audioFiles.back()->SetName("bg");
  app.Step(5);
  EXPECT_THAT(Playback::Played(),
              testing::ElementsAre("sounds/interface/door", "sounds/music/menu"));
}

TEST(Launch, ALaterLaunchAddsOnlyAnotherRateUsController) {
  TestApp app;
  app.LoadScene("IntroScene");
  app.Spawn("IntroScene: {skeletonDataAsset: foundations/intro/intro}");
  app.Step();
  for (const char* kept : {"[Scene Transition Controller]", "[Shelf Data Controller]",
                           "[Notification Controller]", "[Background Music Controller]"}) {
    EXPECT_EQ(CountNamed(kept), 1) << kept;
  }
  EXPECT_EQ(CountNamed("[Rate Us Controller]"), 2);
}

}  // namespace
