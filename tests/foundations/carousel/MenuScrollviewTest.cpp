/*
 * Drives a MenuScrollview through simulated taps, drags and flings, then checks which item comes
 * to rest in the middle. The fixture spawns numbered items, hands them to the carousel and lets
 * time pass before it asks for the result. Item callbacks are recorded as text, so one list shows
 * both which callbacks ran and in what order. Names count from 1 while the vector counts from 0,
 * so "2" is items[1].
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/RectTransform.h"
#include "foundations/carousel/MenuScrollview.h"
#include "support/TestApp.h"

namespace {

using CoreUtils::CustomScrollView::MenuScrollview;
using testing::ElementsAre;

class ReportingCarousel : public MenuScrollview {
 public:
  std::vector<std::string> reports;

 private:
  void Note(const std::string& what, const Ref<GameObject>& object) {
    reports.push_back(what + (object ? object->Name() : "none"));
  }
  // Outer and inner clicks share the prefix "click ", so only the object's name, such as "2" or
  // "Face", tells them apart in the reports.
  void OnItemClicked(const Ref<GameObject>& item) override { Note("click ", item); }
  void OnItemPressed(const Ref<GameObject>& item) override { Note("press ", item); }
  void OnItemReleased(const Ref<GameObject>& item) override { Note("release ", item); }
  void OnInnerItemClicked(const Ref<GameObject>& item) override { Note("click ", item); }
};

/// Items are 600 units, 6 world units and 400 pixels apart.
class Carousel : public testing::Test {
 protected:
  // Tests that need another orientation or an AudioManager set it up before this call, because the
  // scroll view is created here. A count of 0 skips the loop and hands over an empty list.
  void Build(int count) {
    app.Spawn("{Camera: {size: 5.4}, EventSystem: {}}");
    for (int index = 0; index < count; ++index) {
      items.push_back(
          app.Spawn("{Rect: {size: 500}, children: {Face: {Rect: stretch, Image: {}}}}"));
    }
    carousel->CreateScrollView(items, 100);
    carousel->SetTouchEnabled(true);
    app.Step(count);
  }

  // Waits longer than a snap takes, then requires the centred item to lie within 0.01 of the
  // origin, so a carousel still in motion fails here.
  std::string Settled() {
    app.Advance(1.1F);
    const Ref<GameObject> centred = carousel->GetCurrentObjectInCenter();
    EXPECT_NEAR(glm::length(centred->Position()), 0, 0.01);
    return centred->Name();
  }

  static constexpr Vec2 kMiddle{640, 360};

  // Must stay declared before carousel, whose initialiser already spawns through it.
  TestApp app;
  Ref<ReportingCarousel> carousel =
      app.Spawn("{Canvas: {}, CanvasScaler: {}}")->Add<ReportingCarousel>();
  std::vector<Ref<GameObject>> items;
};

TEST_F(Carousel, SettlesIntoARingThatIsDrawnAndHiddenBySide) {
  Build(6);
  std::vector<int> orders;
  std::vector<float> alphas;
  for (const Ref<GameObject>& item : carousel->scrollRect->Owner().Children()) {
    orders.push_back(item->Find<Canvas>()->SortingOrder());
    alphas.push_back(item->Find<CanvasGroup>()->Alpha());
  }
  EXPECT_THAT(orders, ElementsAre(2010, 2020, 2030, 1990, 1980, 1970));
  EXPECT_THAT(alphas, ElementsAre(0, 1, 1, 1, 1, 1));
  // With items[0] centred, the previous one wraps round to items[5]. Three places away is directly
  // opposite in a ring of six, and there the lookup gives null.
  EXPECT_EQ(carousel->GetPreviousObjectToCenter(), items[5]);
  EXPECT_EQ(carousel->GetObjectRelativeToCenter(2), items[2]);
  EXPECT_FALSE(carousel->GetObjectRelativeToCenter(3));
}

TEST_F(Carousel, ATapFetchesASideItemAndClicksItOnlyOnceItHasArrived) {
  Build(6);
  app.Tap(items[1]);
  // This second tap lands while the item is still travelling, so it must not count as a click on
  // it.
  app.Tap(items[1]);
  EXPECT_EQ(Settled(), "2");
  EXPECT_TRUE(carousel->reports.empty());
  app.Tap(kMiddle);
  EXPECT_THAT(carousel->reports, ElementsAre("press 2", "release 2", "click 2", "click Face"));

  carousel->SetTouchEnabled(false);
  app.Tap(items[2]);
  EXPECT_EQ(Settled(), "2");
}

TEST_F(Carousel, ARestedDragSnapsToTheNearestAndAFlingGoesFarther) {
  Build(7);
  app.Press(kMiddle);
  // 450 pixels is 1.125 item widths. After the rest before release there is no speed left, so the
  // nearest stop is one item on, "2", and no click is reported.
  app.Move(kMiddle - Vec2(450, 0), 0, 20);
  app.Advance(0.6F);
  app.Release();
  EXPECT_EQ(Settled(), "2");
  EXPECT_THAT(carousel->reports, ElementsAre("press 1", "release 1"));

  // 200 pixels is only half an item, yet the speed carries it two back, from "2" past "1" to "7".
  app.Drag(kMiddle, kMiddle + Vec2(200, 0), 6);
  EXPECT_EQ(Settled(), "7");
}

TEST_F(Carousel, AVerticalOneHasEnds) {
  carousel->orientation = MenuScrollview::Orientation::Vertical;
  Build(4);
  // 300 pixels is three quarters of an item, enough to reach a neighbour if there were one to
  // scroll to. Item 1 returns instead, although the previous-item lookup still wraps to items[3].
  app.Drag(kMiddle, kMiddle - Vec2(0, 300), 5);
  EXPECT_EQ(Settled(), "1");
  EXPECT_EQ(carousel->GetPreviousObjectToCenter(), items[3]);
  carousel->ScrollToItem(items[1], true);
  EXPECT_EQ(Settled(), "2");
}

TEST_F(Carousel, AnEmptyOneTakesTouchesAndDoesNothing) {
  Build(0);
  app.Drag(kMiddle, kMiddle + Vec2(200, 0));
  app.Tap(kMiddle);
  EXPECT_FALSE(carousel->GetNextObjectToCenter());
}

TEST_F(Carousel, AFarSnapSoundsLongerThanANearOne) {
  app.Spawn("AudioManager: {}");
  Build(9);
  const auto timesPlayed = [](const Ref<AudioClip>& clip) {
    return Playback::TimesPlayed(clip->Address());
  };
  // Four places away plays the long clip; the tap below, on the direct neighbour, plays the short
  // one.
  carousel->OnTappedScrollView(items[4], /*moveToAnother=*/true);
  EXPECT_EQ(Settled(), "5");
  EXPECT_EQ(timesPlayed(carousel->scrollLongAC), 1);

  app.Tap(items[5]);
  EXPECT_EQ(timesPlayed(carousel->scrollShortAC), 1);
}

}  // namespace
