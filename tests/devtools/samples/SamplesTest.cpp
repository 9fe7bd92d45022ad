/*
 * Runs the small sample components in scenes made on the spot and checks what they log, show or
 * play. They cover a carousel, a language picture, music with an effect, a scene change and a pair
 * search.
 */
#include <gmock/gmock.h>

#include <climits>

#include "../OpenLauncher.h"
#include "devtools/samples/TestAudio.h"
#include "devtools/samples/TestScroll.h"
#include "devtools/samples/TestSkeletonAnim.h"
#include "engine/audio/Playback.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/storage/Files.h"
#include "engine/ui/widgets/Image.h"
#include "support/BootGame.h"

namespace {

using testing::ElementsAre;

TEST(Samples, TheCarouselLogsTheClickedItem) {
  TestApp app;
  app.Spawn(R"(
    children:
      Camera: {Camera: {size: 5.4}}
      Events: {EventSystem: {}}
      Screen:
        Canvas: camera
        children:
          Row:
            Rect: stretch
            TestScroll: {menuItemTemplate: {Rect: {size: 400}, Image: {}}}
  )");
  app.Advance(1);
  EXPECT_EQ(World::Find<TestScroll>()->scrollRect->Owner().ChildCount(), 7);
  // After the first second item 1 stands in the middle of the screen, where this tap lands.
  app.Tap(Screen::Size() / 2.0F);
  EXPECT_TRUE(app.Logged("menu item: 1"));
}

TEST(Samples, TheLocaleSampleShowsThePictureOfThePressedLanguage) {
  TestApp app;
  // The test brings its own content, which points the German title at an existing button picture.
  // The sprite shown after the tap can then be compared with that picture.
  Files::Write(app.DataFolder() + "/more/sample/names.yaml",
               "localization/german/parental_gate_title: foundations/kit/buttons#parents");
  ContentFiles::Mount(app.DataFolder() + "/more");
  const Ref<GameObject> sample = app.Spawn(R"(
    EventSystem: {}
    Canvas: {}
    LocaleSample: {tempImage: German}
    children:
      German: {Rect: {size: 200}, Image: {}, Button: {onClick: [LocaleSample.OnButtonPressed: de]}}
  )");
  app.Step();
  app.Tap("German");
  EXPECT_TRUE(app.Logged("localization/german/parental_gate_title"));
  EXPECT_EQ(sample->FindInChildren<Image>()->GetSprite(),
            Assets::Load<Sprite>("foundations/kit/buttons#parents"));
}

TEST(Samples, TheAudioSamplesPlayBothMelodiesAndAnEffect) {
  TestApp app;
  const Ref<GameObject> sample = app.Spawn(R"(
    AudioManager: {}
    BackgroundMusic: {}
    TestGameAudio: {sounds: [sounds/interface/click]}
  )");
  app.Step();
  TestAudio::PlayMenuBgMusic();
  app.Advance(2);
  EXPECT_THAT(Playback::Playing(), ElementsAre("sounds/music/menu"));
  // The second melody replaces the first, so only the forest is playing two seconds later.
  TestGameAudio::PlayGameBgMusic();
  // The list has one sound, which makes the random choice predictable. It has ended by the check,
  // so it is counted by its plays and not looked for among the playing sounds.
  sample->Find<TestGameAudio>()->PlayRandomSoundEffect();
  app.Advance(2);
  EXPECT_THAT(Playback::Playing(), ElementsAre("sounds/music/forest"));
  EXPECT_EQ(Playback::TimesPlayed("sounds/interface/click"), 1);

  // Provides an empty scene of that name for the change to go to.
  UseEmptyScenes({"GameTest"});
  TestAudio::ChangeSceneToGame();
  EXPECT_TRUE(Reaches(app, "GameTest"));
}

TEST(Samples, TheLoggingSamplesLog) {
  TestApp app;
  app.Spawn(
      "{TestOpenScene: {_nameScene: Garage}, TestSkeletonAnim: {_nums: [2, 7, 11], _target: 9}}");
  app.Step();
  // In 2, 7, 11 the entries at 0 and 1 add up to 9, and the sample logs the two indices joined as
  // 01.
  EXPECT_THAT(app.LogLines(), testing::IsSupersetOf({"OpenScene: Garage", "01"}));
  // No pair adds up to 100, and the answer is then a single 0.
  EXPECT_THAT(Solution::TwoSum({2, 7, 11, 15}, 100), ElementsAre(0));
  // INT_MAX + 1 wraps round to INT_MIN, so the search has to match with wrapping arithmetic to
  // find indices 1 and 2.
  EXPECT_THAT(Solution::TwoSum({5, INT_MAX, 1}, INT_MIN), ElementsAre(1, 2));
}

}  // namespace
