/*
 * Sets up screen shapes and small scenes, lets time pass, and reads back what the screen helpers
 * and layout components made of them. Each test builds its own TestApp before it touches static
 * state such as the screen's shape. The stretching and safe-area tests step the app between
 * spawning and reading, while the sliding panel is also read in the middle of its movement.
 */
#include "engine/ui/layout/RectTransform.h"
#include "foundations/screen/DeviceInfo.h"
#include "foundations/screen/KXTweener.h"
#include "support/TestApp.h"

namespace {

using CoreUtils::DeviceInfo;
using KelvoraUtils::KXToolkitUtilities::ScreenUtils::KXTweener;

TEST(ScreenUtils, ClassifiesByShapeAndBySizeSeparately) {
  struct Case {
    Vec2i size;
    float dpi;
    ScreenType screen;
    bool isPhone;
    bool isIpad;
    bool isLongerThanTwice = false;
  };
  const TestApp app;
  // The shape alone picks the screen type: a ratio of 1.55 is still a tablet, 1.61 a phone and 2.0
  // a long phone. Size matters to IsThisPhone: 1536x2048 at 440 dpi is a diagonal of 2560 / 440,
  // about 5.8 inches, and counts as a phone although its type is Tablet. The last column needs
  // more than twice the length, so 2000x1000 fails it and 2400x1080 (2.22) passes.
  for (const Case& given : {Case{{2048, 1536}, 264, ScreenType::Tablet, false, true},
                            Case{{1536, 2048}, 440, ScreenType::Tablet, true, true},
                            Case{{1000, 1000}, 100, ScreenType::Tablet, false, true},
                            Case{{1550, 1000}, 100, ScreenType::Tablet, false, true},
                            Case{{1610, 1000}, 100, ScreenType::Phone, false, false},
                            Case{{1710, 1000}, 100, ScreenType::Phone, true, false},
                            Case{{1900, 1000}, 100, ScreenType::Phone, true, false},
                            Case{{2000, 1000}, 100, ScreenType::LongPhone, true, false},
                            Case{{2400, 1080}, 420, ScreenType::LongPhone, true, false, true}}) {
    SCOPED_TRACE(given.size.x);
    Screen::SetShape({.size = given.size, .dpi = given.dpi, .cutOut = {}});
    EXPECT_EQ(ScreenUtils::GetScreenType(), given.screen);
    EXPECT_EQ(ScreenUtils::IsThisPhone(), given.isPhone);
    EXPECT_EQ(DeviceInfo::IsIpad(), given.isIpad);
    EXPECT_EQ(DeviceInfo::IsDeviceRatioBiggerThan2(), given.isLongerThanTwice);
  }
}

TEST(ScreenUtils, MeasuresTheCanvasAndTheWorld) {
  TestApp app;
  EXPECT_FLOAT_EQ(ScreenUtils::ScreenWidthUI(0.5F), 960);
  // Without a camera there is no view to measure, and the size in world units is zero.
  EXPECT_EQ(ScreenUtils::ScreenSize(), Vec2());
  app.Spawn("Camera: {size: 4.5}");
  // A camera size of 4.5 is half the view's height, so the view is 9 high and, at 1280x720, 16
  // wide. A quarter of the way up is then -4.5 + 0.25 * 9 = -2.25.
  EXPECT_NEAR(ScreenUtils::ScreenWidth(), 16, 1e-4);
  EXPECT_NEAR(ScreenUtils::GetScreenInWorldPoint(0, 0.25F).y, -2.25, 1e-4);
}

TEST(DimensionsChangeChecker, DropsAChangeThatFollowsTooSoon) {
  TestApp app;
  RectTransform& rect = RectTransform::Of(*app.Spawn("{Rect: {}, DimensionsChangeChecker: {}}"));
  // The changes come 0.3, 1.0, 1.3 and 1.6 seconds after the spawn, and two of the four are
  // logged. The message gives the window's size, so it reads the same however wide the rect has
  // grown.
  for (const float pause : {0.3F, 0.7F, 0.3F, 0.3F}) {
    app.Advance(pause);
    rect.SetWidth(rect.Width() + 1);
  }
  EXPECT_EQ(std::ranges::count(app.LogLines(), "Window dimensions changed to 1280x720"), 2);
}

TEST(RelativeStreching, KeepsTheShapeAndPrefersTheWidth) {
  TestApp app;
  const auto both =
      app.Spawn("{Rect: {size: [200, 100]}, RelativeStreching: {width: 300, height: 50}}");
  const auto high = app.Spawn("{Rect: {size: [200, 100]}, RelativeStreching: {height: 50}}");
  app.Step(2);
  // Both rects start at 2:1. With a width and a height given, the width wins and the height
  // follows as 300 / 2 = 150; the 50 is ignored. With a height alone, the width becomes 50 * 2 =
  // 100.
  EXPECT_EQ(RectTransform::Of(*both).Size(), Vec2(300, 150));
  EXPECT_EQ(RectTransform::Of(*high).Size(), Vec2(100, 50));
}

TEST(SafeAreaHelper, NarrowsBothSidesByWhatTheMarginDoesNotCover) {
  TestApp app;
  Screen::SetShape({.size = {2000, 1000}, .cutOut = {90, 0, 0, 0}});
  const auto panel = app.Spawn("{Rect: stretch, SafeAreaHelper: {_minMarginX: 40}}");
  const auto roomy = app.Spawn("{Rect: stretch, SafeAreaHelper: {_minMarginX: 100}}");
  app.Step();
  // The cut-out takes 90 pixels and the margin already covers 40, which leaves 50 of 2000, or
  // 0.025. The far side gives up as much although it has no cut-out. A margin of 100 covers the
  // whole 90, so nothing moves.
  EXPECT_FLOAT_EQ(RectTransform::Of(*panel).AnchorMin().x, 0.025F);
  EXPECT_FLOAT_EQ(RectTransform::Of(*panel).AnchorMax().x, 0.975F);
  EXPECT_EQ(RectTransform::Of(*roomy).AnchorMin().x, 0);
}

TEST(KXTweener, BringsBackAPanelThatIsStillSlidingOut) {
  TestApp app;
  const auto panel = app.Spawn("Rect: {width: 600, position: [100, 50]}");
  KXTweener::HideWithSlide(*panel);
  app.Advance(0.1F);
  KXTweener::ShowWithSlide(*panel);
  // Showing starts over from one panel width to the left at height zero, not from where the hiding
  // had got to.
  EXPECT_EQ(RectTransform::Of(*panel).AnchoredPosition(), Vec2(-600, 0));
  app.Advance(0.4F);
  // The hiding that was cut short must not switch the panel off later, when its own time would
  // have run out.
  EXPECT_TRUE(panel->IsActive());
  EXPECT_EQ(RectTransform::Of(*panel).AnchoredPosition(), Vec2());
  KXTweener::HideWithSlide(*panel);
  app.Advance(0.4F);
  EXPECT_FALSE(panel->IsActive());
}

}  // namespace
