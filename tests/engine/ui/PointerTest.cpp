/*
 * Drives fingers, mouse clicks and focus changes through the event system and checks what objects
 * hear, how often buttons click and where sliders and scroll areas end up. Recorders write each
 * event they hear into a string, so one comparison covers both which events came and in what
 * order. Objects are shown first and get their recorders or click counters afterwards, so whatever
 * happened during the first frame is not recorded.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/InputModule.h"
#include "engine/ui/events/PointerSteps.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollArea.h"
#include "engine/ui/widgets/Slider.h"

namespace {

class Recorder : public Component,
                 public IPointerDown,
                 public IPointerUp,
                 public IPointerClick,
                 public IPointerExit,
                 public IDragBegin,
                 public IDrag,
                 public IDragEnd,
                 public IDrop {
 public:
  void OnPointerDown(const PointerEvent& /*event*/) override { heard += "down "; }
  void OnPointerUp(const PointerEvent& /*event*/) override { heard += "up "; }
  void OnPointerClick(const PointerEvent& /*event*/) override { heard += "click "; }
  void OnPointerExit(const PointerEvent& /*event*/) override { heard += "exit "; }
  void OnDragBegin(const PointerEvent& /*event*/) override { heard += "begin "; }
  void OnDrag(const PointerEvent& /*event*/) override { heard += "drag "; }
  void OnDragEnd(const PointerEvent& /*event*/) override { heard += "end "; }
  void OnDrop(const PointerEvent& /*event*/) override { heard += "drop "; }

  // Empties the record as it returns it, so the next check sees just what came since.
  std::string Take() { return std::exchange(heard, {}); }

  std::string heard;
};

class PointerTest : public UiTest {
 protected:
  void ShowTwoPads() {
    // A has no image of its own: presses land on its child Face, and the recorder on the parent
    // hears them.
    Show("A: {Rect: {position: [-200, 0]}, children: {Face: {Image: {}}}}, B: {Image: {}}");
    a = At("A").Add<Recorder>();
    b = At("B").Add<Recorder>();
  }

  void CountClicks(std::string_view path) {
    Get<Button>(path).onClick.Subscribe(root, [this] { ++clicks; });
  }

  Ref<Recorder> a;
  Ref<Recorder> b;
  int clicks = 0;
};

TEST_F(PointerTest, AWobblyTapClicksAndADragDrops) {
  ShowTwoPads();
  // A is centred on (760, 540), so the finger wanders 5 pixels each way and still clicks.
  app.Drag("A", {765, 545}, 2);
  EXPECT_EQ(a->Take(), "down up click exit ");

  app.Drag("A", "B", 1);
  // Once the press turns into a drag there is no click, and A hears its release before the end of
  // the drag.
  EXPECT_EQ(a->Take(), "down exit begin drag up end ");
  EXPECT_EQ(b->Take(), "drop exit ");
}

TEST_F(PointerTest, FingersAreIndependent) {
  ShowTwoPads();
  app.Press("A", 0);
  app.Tap("B", 1);
  // The second finger's whole tap leaves the first press open: no release or exit has reached A.
  EXPECT_EQ(a->Take(), "down ");
  EXPECT_EQ(b->Take(), "down up click exit ");
}

TEST_F(PointerTest, AnInterruptedPressEndsWithoutAClick) {
  ShowTwoPads();
  app.Press("A");
  // Losing the focus ends the press at once, so the real release that follows must add neither a
  // second "up" nor a click.
  App::Current().SetFocused(false);
  App::Current().SetFocused(true);
  app.Release();
  EXPECT_EQ(a->Take(), "down up exit ");

  app.Press("A");
  root->Find<EventSystem>()->SetEnabled(false);
  EXPECT_FALSE(EventSystem::Current());
  root->Find<EventSystem>()->SetEnabled(true);
  app.Release();
  EXPECT_EQ(a->Take(), "down up exit ");
}

TEST_F(PointerTest, AFingerHeldSinceBeforeTheScreenDoesNotPressIt) {
  // The finger is already down at the centre, just where B is about to appear.
  app.Press({960, 540});
  ShowTwoPads();
  app.Step();
  app.Release();
  EXPECT_EQ(b->Take(), "");
}

TEST_F(PointerTest, WhatCoversAButtonDecidesWhetherItIsReached) {
  // Each cover comes with the number of clicks that should still reach the button below. A fully
  // transparent image blocks like a visible one. In the last case Big would reach down over the
  // button, but its mask, 100 high and 300 above the centre, clips it for touches too.
  const std::vector<std::pair<std::string, int>> covers{
      {"Image: {color: '#00000000'}", 0},
      {"Image: {raycastTarget: false}", 1},
      {"Image: {enabled: false}", 1},
      {"Image: {}, scale: 0", 1},
      {"Image: {}, CanvasGroup: {blocksRaycasts: false}", 1},
      {"Image: {}, Canvas: {}, GraphicRaycaster: {enabled: false}", 1},
      {"Image: {}, Canvas: {overrideSorting: true, sortingOrder: -1}", 1},
      {"Rect: {position: [0, 300]}, Mask: {}, children: {Big: {Rect: {size: 900}, Image: {}}}", 1},
  };
  app.Spawn("{Camera: {}}");
  for (const auto& [cover, expected] : covers) {
    Show("Go: {Image: {}, Button: {}}, Cover: {" + cover + "}", "camera");
    CountClicks("Go");
    app.Tap("Go");
    EXPECT_EQ(std::exchange(clicks, 0), expected) << cover;
    // The old canvas has to go before the next one is shown, or its cover could take the tap.
    root->DestroyNow();
  }
}

TEST_F(PointerTest, AButtonDipsAndRunsItsWiredCallsOnlyWhileInteractable) {
  Show(
      "Go: {CanvasGroup: {interactable: false}, Image: {}, Button: {onClick: [Go:SetActive: "
      "false]}}");
  app.Tap("Go");
  EXPECT_TRUE(At("Go").IsActive());

  Get<CanvasGroup>("Go").SetInteractable(true);
  app.Press("Go");
  // The dip is animated, so the button is held for a few frames before its scale is read.
  app.Step(5);
  EXPECT_NEAR(CanvasState::Of(At("Go")).distortion.x.x, 0.9, 0.001);
  app.Release();
  EXPECT_FALSE(At("Go").IsActive());
  // The click has just switched the object off, and the dip must not stay behind on it.
  EXPECT_EQ(CanvasState::Of(At("Go")).distortion.x.x, 1);
}

TEST_F(PointerTest, ASliderFollowsTheFinger) {
  Show(R"(It: {Rect: {size: [400, 40]}, Image: {}, Slider: {fill: ., handle: Knob},
               children: {Knob: {Image: {}}}})");
  // The slider spans 760 to 1160, so 1060 is 300 of 400 along. The finger ends far above the bar,
  // and its height makes no difference.
  app.Drag("It", {1060, 900});
  EXPECT_FLOAT_EQ(Get<Image>("It").FillAmount(), 0.75);
  EXPECT_FLOAT_EQ(At("It/Knob").Position().x, 1060);
}

TEST_F(PointerTest, AFlingScrollsOnWithoutClickingAndSpringsBackAtTheEnd) {
  Show(R"(View: {Rect: {size: 600}, ScrollArea: {content: List, vertical: true}, children: {
      List: {Rect: {anchor: stretch-top, pivot: top, height: 2000}, Image: {}, Button: {}}}})");
  CountClicks("View/List");
  const RectTransform& list = RectOf("View/List");

  app.Drag({960, 400}, {990, 600}, 10);
  // 200 pixels in 10 frames at 60 frames a second make 1200 a second. The 30 pixels sideways are
  // dropped, as only vertical scrolling is on.
  EXPECT_NEAR(Get<ScrollArea>("View").Velocity().y, 1200, 120);
  app.Advance(4);
  EXPECT_NEAR(list.AnchoredPosition().y, 760, 60);
  EXPECT_EQ(list.AnchoredPosition().x, 0);

  app.Drag({960, 300}, {960, 1000}, 5);
  app.Advance(2);
  // A list 2000 high in a view of 600 can travel 1400; the drag goes past that and springs back.
  EXPECT_NEAR(list.AnchoredPosition().y, 1400, 0.1);
  EXPECT_EQ(clicks, 0);

  // Content that has become shorter than its view returns to the start even with scrolling
  // switched off.
  Get<ScrollArea>("View").SetVertical(false);
  RectOf("View/List").SetHeight(300);
  app.Advance(2);
  EXPECT_NEAR(list.AnchoredPosition().y, 0, 0.1);
}

// A window reports a click quicker than a frame, and so a double click, all in one go.
TEST_F(PointerTest, AClickQuickerThanAFrameReachesAButtonInARowThatStillCoasts) {
  Show(R"(View: {Rect: {size: 600}, ScrollArea: {content: Row, horizontal: true}, children: {
      Row: {Rect: {anchor: stretch-left, pivot: left, width: 3000}, Image: {}, children: {
        Go: {Rect: {size: 300}, Image: {}, Button: {}}}}}})");
  CountClicks("View/Row/Go");
  for (const int times : {1, 2}) {
    app.QuickTap("View/Row/Go", times);
    EXPECT_EQ(std::exchange(clicks, 0), times);
  }
  app.Drag({1200, 540}, {900, 540}, 5);
  app.Step(3);
  // The row must still be moving here, or the tap below would not test a coasting one.
  ASSERT_GT(std::abs(Get<ScrollArea>("View").Velocity().x), 100);
  app.QuickTap("View/Row/Go");
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TheModuleAndItsSourceCanBeReplaced) {
  struct ClickingMouse : InputSource {
    std::optional<MouseState> Mouse() const override { return MouseState{.position = {960, 540}}; }
  };
  struct EagerModule : InputModule {
    void Process() override {
      // Press and release happen within one call, with the mouse fixed at the centre, over B. The
      // pointer never leaves, so no exit is heard.
      PointerEvent& event = PointerOf(*Source().Mouse(), MouseButton::Left);
      pointer::Press(event);
      pointer::Release(event);
    }
  };
  const Ref<GameObject> events = app.Spawn("{EventSystem: {}}");
  events->Add<ClickingMouse>();
  events->Add<EagerModule>();
  ShowTwoPads();
  // Showing the pads has already run a frame, but before the recorders were added, so b hears this
  // one alone.
  app.Step();
  EXPECT_EQ(b->Take(), "down up click ");
}

}  // namespace
