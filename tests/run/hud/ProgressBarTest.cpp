/*
 * Plays runs and checks the row of item slots together with the marker that travels from Start to
 * End. The marker carries the picture of the item whose turn it is, and a slot turns white once
 * its item is collected. The tests either wait for a real pickup or call the bar's own methods to
 * force a pickup or a miss. The last one puts the items' sprites into the marker and measures them
 * on screen.
 */
#include "engine/core/Enum.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "run/DriveTest.h"
#include "run/hud/ProgressBar.h"
#include "services/progress/Variables.h"

namespace {

class ProgressBarTest : public DriveTest {
 protected:
  static GameObject& Marker() { return *World::FindObject("Bar")->FindChild("Marker"); }
  static Image& SlotImage(int slot) { return *ProgressBar::Instance->RecueilliItems.at(slot); }
  // Compares sprites, not slot numbers, so it tells two slots apart only if their pictures differ.
  static bool MarkerShows(int slot) {
    return Marker().FindChild("Picture")->Find<Image>()->GetSprite() == SlotImage(slot).GetSprite();
  }
  static bool IsFilled(int slot) { return SlotImage(slot).GetColor() == Color::White(); }
  static Rect OnScreen(GameObject& object) {
    return RectTransform::Of(object).WorldRect().Transformed(Camera::Main()->WorldToScreen());
  }
};

TEST_F(ProgressBarTest, TheMarkerArrivesWithTheItemWhichThenFliesIntoItsSlot) {
  StartRun();
  const Vec3 place = SlotImage(0).Owner().LocalPosition();
  EXPECT_TRUE(MarkerShows(0));
  EXPECT_NEAR(Marker().LocalPosition().x, World::FindObject("Start")->LocalPosition().x, 1);

  float furthest = 0;
  const auto isCollected = [&] {
    // The peak is noted at each poll, because the marker may have moved on by the time slot 0 is
    // seen to be white.
    furthest = std::max(furthest, Marker().LocalPosition().x);
    return IsFilled(0);
  };
  ASSERT_TRUE(app.AdvanceUntil(isCollected, 60));
  EXPECT_NEAR(furthest, World::FindObject("End")->LocalPosition().x, 25);
  EXPECT_TRUE(MarkerShows(1));

  app.Advance(1.5F);
  // At 1.5 s the item is still in flight, over 300 up; by 2.6 s it must be back at exactly the
  // recorded place.
  EXPECT_GT(SlotImage(0).Owner().LocalPosition().y, 300);
  app.Advance(1.1F);
  EXPECT_EQ(SlotImage(0).Owner().LocalPosition(), place);
}

TEST_F(ProgressBarTest, AMissedItemComesBackAfterTheOthers) {
  StartRun();
  ProgressBar& bar = **ProgressBar::Instance;
  bar.Collect();
  // Item 1 is put 6 behind the car, so the next step counts it as missed and item 2 takes its
  // turn. The order is 0, 2, 1, and the marker goes only when slot 1 is filled.
  bar.SetNextMissionItemPosition(Car().Position().x - 6);
  bar.PromoteQueuedMissionItemPosition();
  bar.SetNextMissionItemPosition(Car().Position().x - 6);
  app.Step();
  EXPECT_TRUE(MarkerShows(2));
  EXPECT_EQ(ItemsForMission::Instance->CurrentId, 2);

  bar.Collect();
  EXPECT_TRUE(MarkerShows(1));
  EXPECT_FALSE(IsFilled(1));

  bar.Collect();
  EXPECT_TRUE(IsFilled(1));
  EXPECT_FALSE(Marker().IsActive());
}

TEST_F(ProgressBarTest, EveryLevelsItemsFitInsideTheMarkersDisc) {
  // The disc's light blue face is 68 of the marker's 78.
  constexpr float kMostOfTheWidth = 0.72F;
  // With a marker 78 wide, a picture's longer side must be over 39 and at most 56.16, and its
  // centre within 4.68 of the marker's.
  constexpr float kLeastOfTheWidth = 0.5F;
  constexpr float kOffCentre = 0.06F;
  StartRun();
  Image& picture = *Marker().FindChild("Picture")->Find<Image>();
  const Rect marker = OnScreen(Marker());
  for (const PackType world : EnumValues<PackType>()) {
    Variables::CurrentPack = world;
    for (const LevelData& level :
         AllServices::Single<IContentProvider>()->GetWorldConfig()->Levels) {
      for (const AssetReference<Sprite>& item : level.Items) {
        SCOPED_TRACE(item.address);
        picture.SetSprite(Assets::Load<Sprite>(item.address));
        // Must follow SetSprite, or the picture would keep the size of the sprite before it.
        picture.SetNativeSize();
        app.Step();
        const Rect shown = OnScreen(picture.Owner());
        EXPECT_LE(std::max(shown.Width(), shown.Height()), kMostOfTheWidth * marker.Width());
        EXPECT_GT(std::max(shown.Width(), shown.Height()), kLeastOfTheWidth * marker.Width());
        EXPECT_LE(glm::distance(shown.Centre(), marker.Centre()), kOffCentre * marker.Width());
      }
    }
  }
}

}  // namespace
