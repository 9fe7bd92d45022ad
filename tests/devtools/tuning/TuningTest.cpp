/*
 * Checks the launcher's tuning tools: obstacle chances that outlast a relaunch, and overlay
 * toggles that take effect in the next run. Both are worked by taps and judged by the lamps, the
 * texts and the stored preferences.
 */
#include "../OpenLauncher.h"
#include "devtools/tuning/SettingsObstacles.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Image.h"

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

template <class T>
Ref<T> PartOf(const std::string& object, const std::string& child) {
  return World::FindObject(object)->FindChild(child)->Find<T>();
}

TEST(Tuning, ChancesAreStoredAndComeBackUnchanged) {
  TestApp app;
  Preferences::SetInt("OBS_1_0", 53);
  OpenLauncher(app);
  app.Tap("OpenChances");
  // One pixel right of the slider's middle still gives an even 50, which the sheet shows after the
  // relaunch.
  app.Tap(ScreenSpot("Chance2/Slider").Point() + Vec2(1, 0));
  app.Tap("Use");
  EXPECT_TRUE(SettingsObstacles::Instance->UseSettings);
  EXPECT_EQ(PartOf<Text>("Use", "Caption")->GetColor(), kGreen);
  app.Tap("Chances/Sheet/Close");
  EXPECT_FALSE(World::FindObject("Chances"));

  app.Relaunch();
  OpenLauncher(app);
  app.Tap("OpenChances");
  app.Step();
  EXPECT_EQ(PartOf<Text>("Chance2", "Value")->GetText(), "50");
  EXPECT_EQ(PartOf<Text>("Chance1", "Value")->GetText(), "0");
  // Opening the sheet, even twice, must not write back a value that nobody moved.
  EXPECT_EQ(Preferences::GetInt("OBS_1_0"), 53);
}

TEST(Tuning, OnlyWhatIsToggledOnShowsInTheRun) {
  TestApp app;
  OpenLauncher(app);
  app.Tap("Toggle0");
  app.Tap("Toggle3");
  // The second tap takes the first one back, so this overlay stays off and is missing from the
  // run.
  app.Tap("Toggle3");
  EXPECT_EQ(PartOf<Image>("Toggle0", "Lamp")->GetColor(), kGreen);
  EXPECT_EQ(PartOf<Image>("Toggle3", "Lamp")->GetColor(), kRed);

  app.Tap("Load");
  ASSERT_TRUE(Reaches(app, "Gameplay"));
  app.Step();
  EXPECT_TRUE(World::FindObject("FrameRate"));
  EXPECT_FALSE(World::FindObject("CentreLines"));
}

}  // namespace
