/*
 * Sends fingers, keys and a mouse through the input module and compares the words that two
 * pictures, A and B, have heard. The fixture sets up the canvas, and each test then adds an event
 * system with the input it needs through Use or UseMouse. Expected strings hold the events in
 * order, so a missing, extra or misplaced event fails the test.
 */
#include "engine/input/Input.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/Selection.h"
#include "foundations/touch/RecentTouchOnlyInputModule.h"
#include "support/TestApp.h"

namespace {

using namespace Kelvora::RecentTouchOnlyInput;

class Witness : public Component,
                public IPointerDown,
                public IPointerUp,
                public IPointerClick,
                public IDrag,
                public IDragEnd,
                public IDrop,
                public IWheel,
                public INavigate,
                public ISubmit {
 public:
  // The click count is kept at the press, so a test can read it after the event is gone.
  void OnPointerDown(const PointerEvent& event) override {
    heard += "down ";
    clickCount = event.clickCount;
  }
  void OnPointerUp(const PointerEvent& /*event*/) override { heard += "up "; }
  void OnPointerClick(const PointerEvent& /*event*/) override { heard += "click "; }
  void OnDrag(const PointerEvent& /*event*/) override { heard += "drag "; }
  void OnDragEnd(const PointerEvent& /*event*/) override { heard += "end "; }
  void OnDrop(const PointerEvent& /*event*/) override { heard += "drop "; }
  void OnWheel(const PointerEvent& /*event*/) override { heard += "wheel "; }
  void OnNavigate(NavigationEvent& /*event*/) override { heard += "move "; }
  void OnSubmit(NavigationEvent& /*event*/) override { heard += "submit "; }

  std::string heard;
  int clickCount = 0;
};

class InputWithMouse : public RecentTouchOnlyInput {
 public:
  std::optional<MouseState> Mouse() const override { return mouse; }

  MouseState mouse;
};

class RecentTouch : public testing::Test {
 protected:
  void Use(const std::string& input) {
    app.Spawn("{Camera: {}, EventSystem: {}, RecentTouchOnlyInputModule: {}, " + input + "}");
    app.Step(2);
  }

  // The reference points into the input component, so it holds while that component lives. Tests
  // write the next frame's mouse into it before they step, and what they write stays until they
  // replace it.
  MouseState& UseMouse() {
    const Ref<GameObject> system = app.Spawn("EventSystem: {}");
    MouseState& mouse = system->Add<InputWithMouse>()->mouse;
    system->Add<RecentTouchOnlyInputModule>();
    return mouse;
  }

  // A spot near the corner of the screen, outside both pictures.
  static constexpr Vec2 kNowhere{10, 10};

  // The order matters: the canvas is spawned by the app, and the witnesses are added to the
  // canvas's children.
  TestApp app;
  Ref<GameObject> canvas = app.Spawn(R"({Canvas: {}, children: {
    A: {Rect: {position: [-500, 0], size: 300}, Image: {}}, B: {Rect: {size: 300}, Image: {}}}})");
  Ref<Witness> a = canvas->Child(0).Add<Witness>();
  Ref<Witness> b = canvas->Child(1).Add<Witness>();
};

TEST_F(RecentTouch, ANewFingerEndsTheOldOnesDragWithoutAClickOrADrop) {
  Use("RecentTouchOnlyInput: {}");
  const Vec2 start = ScreenSpot(a).Point();
  app.Press(a, 0);
  app.Move(start + Vec2(40, 0), 0);
  // The second finger takes over here. A's drag ends at once with an "up" but no click, and B gets
  // no drop.
  app.Tap(b, 1);
  // The first finger has lost its press, so its later movement and release add nothing to what A
  // has heard.
  app.Move(start, 0);
  app.Release(0);
  EXPECT_EQ(a->heard, "down drag end up ");
  EXPECT_EQ(b->heard, "down up click ");

  a->heard.clear();
  app.Tap(a);
  EXPECT_EQ(a->heard, "down up click ");
}

TEST_F(RecentTouch, AFingerOnNothingCanBeMadeNotToCount) {
  Use("RecentTouchOnlyInput: {_cancelTouchIfNextInteractable: true}");
  app.Press(a, 0);
  // With the option set, a new finger over nothing leaves the first press alone, which can still
  // end in a click.
  app.Tap(kNowhere, 1);
  app.Release(0);
  EXPECT_EQ(a->heard, "down up click ");
}

TEST_F(RecentTouch, AFingerOnAnExceptionNeverTakesOver) {
  Use("BoxCollider: {size: 2}, RecentTouchWithExceptions: {_exceptionColliders: [.]}");
  app.Press(a, 0);
  // B lies in the middle of the screen, over the collider listed as an exception, so this tap
  // neither reaches B nor disturbs A's press.
  app.Tap(b, 1);
  EXPECT_EQ(a->heard + b->heard, "down ");
  // Away from the collider the same finger does take over, even with nothing under it, and A is
  // let go without a click.
  app.Press(kNowhere, 1);
  app.Release(0);
  EXPECT_EQ(a->heard, "down up ");
}

TEST_F(RecentTouch, LosingTheFocusLetsGo) {
  Use("RecentTouchOnlyInput: {}");
  app.Press(a);
  App::Current().SetFocused(false);
  app.Step(2);
  EXPECT_EQ(a->heard, "down up ");
}

TEST_F(RecentTouch, AHeldKeyRepeatsAfterADelay) {
  Use("RecentTouchOnlyInput: {}");
  Selection::Set(a->Owner());
  Input::Keys().Press(Key::Right);
  // The press itself moves once, and 0.45 seconds is still too short for a repeat. Two repeats
  // have come by 0.7 seconds.
  app.Advance(0.45F);
  EXPECT_EQ(a->heard, "move ");
  app.Advance(0.25F);
  Input::Keys().Release(Key::Right);
  app.PressKey(Key::Enter);
  EXPECT_EQ(a->heard, "move move move submit ");
}

TEST_F(RecentTouch, AMouseWorksWhileNoFingerDoes) {
  MouseState& mouse = UseMouse();
  mouse.position = ScreenSpot(b).Point();
  mouse.buttons[0] = {.wentDown = true};
  app.Step();
  mouse.buttons[0] = {.wentUp = true};
  mouse.wheel = {0, 1};
  app.Step();
  EXPECT_EQ(b->heard, "down up click wheel ");
}

TEST_F(RecentTouch, EachMouseButtonHasAPressOfItsOwn) {
  MouseState& mouse = UseMouse();
  mouse.position = ScreenSpot(a).Point();
  mouse.buttons[1] = {.wentDown = true};
  app.Step();
  mouse.position = ScreenSpot(b).Point();
  // Button 1 is neither pressed nor released in this frame, so its press on A goes on as a drag
  // while button 2 clicks B.
  mouse.buttons[1] = {};
  mouse.buttons[2] = {.wentDown = true, .wentUp = true};
  app.Step();
  EXPECT_EQ(a->heard, "down drag ");
  EXPECT_EQ(b->heard, "down up click ");
}

TEST_F(RecentTouch, AQuickSecondPressOfTheMouseCountsAsADoubleClick) {
  MouseState& mouse = UseMouse();
  mouse.position = ScreenSpot(b).Point();
  std::vector<int> counts;
  for (const float pause : {0.0F, 0.2F, 0.4F}) {
    // Clearing the button keeps the frames of the pause from repeating the last press.
    mouse.buttons[0] = {};
    app.Advance(pause);
    mouse.buttons[0] = {.wentDown = true, .wentUp = true};
    app.Step();
    counts.push_back(b->clickCount);
  }
  // A pause of 0.2 seconds raises the count to 2; after 0.4 seconds it starts again from 1.
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 1));
}

}  // namespace
