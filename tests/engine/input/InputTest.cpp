/*
 * Checks how raw finger and key events turn into the state that a frame sees. Events are queued
 * through Input or the TestApp, the app steps, and the static Input functions are then read. Since
 * that state belongs to the running app, each test starts one of its own.
 */
#include "engine/input/Input.h"
#include "support/TestApp.h"

namespace {

using enum TouchPhase;
using Phases = std::vector<TouchPhase>;

// Gathers the phases of every touch, frame by frame. A frame without touches adds nothing, so
// spare frames at the end do no harm.
Phases PhasesOver(TestApp& app, int frames) {
  Phases phases;
  for (int frame = 0; frame < frames; ++frame) {
    app.Step();
    for (const Touch& touch : Input::Touches()) {
      phases.push_back(touch.phase);
    }
  }
  return phases;
}

TEST(Input, GesturesWithinOneFrameAreSpreadOutAndNotLost) {
  TestApp app;
  Input::Fingers().Press(7, {10, 10});
  Input::Fingers().Move(7, {50, 10});
  Input::Fingers().Move(7, {90, 10});
  Input::Fingers().Release(7, {90, 10});
  Input::Fingers().Press(7, {20, 20});
  Input::Fingers().Release(7, {20, 20});

  // The two moves merge into one Moved, and the rest keep their order, one phase to a frame. Five
  // phases come out, although eight frames run.
  EXPECT_EQ(PhasesOver(app, 8), (Phases{Began, Moved, Ended, Began, Ended}));
  EXPECT_EQ(Input::PointerPosition(), Vec2(20, 20));
}

TEST(Input, FingersTakeTheLowestFreeId) {
  TestApp app;
  app.Press({1, 1}, 40);
  app.Press({2, 2}, 41);
  app.Release(40);
  app.Press({3, 3}, 42);

  ASSERT_EQ(Input::Touches().size(), 2);
  // Finger 40 had id 0 and gave it back, so 42 takes it. The list runs by age and not by id:
  // finger 41, with id 1, comes first.
  EXPECT_EQ(Input::Touches()[0].fingerId, 1);
  EXPECT_EQ(Input::Touches()[1].fingerId, 0);
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
  TestApp app;
  Input::SetMultiTouch(false);
  app.Press({1, 1}, 0);
  app.Press({2, 2}, 1);
  EXPECT_EQ(Input::Touches().size(), 1);

  app.Release(0);
  // Finger 1 was down before finger 0 lifted, and it does not take over; only a new press counts.
  app.Move({3, 3}, 1);
  EXPECT_TRUE(Input::Touches().empty());

  app.Press({4, 4}, 0);
  EXPECT_TRUE(Input::PointerWentDown());
}

TEST(Input, AQuickKeyPressShowsForExactlyOneFrame) {
  TestApp app;
  app.PressBack();
  EXPECT_TRUE(Input::WentDown(Key::Back));
  app.Type("é");
  EXPECT_FALSE(Input::IsHeld(Key::Back));
  EXPECT_EQ(Input::TypedText(), "é");
  app.Step();
  EXPECT_EQ(Input::TypedText(), "");
}

}  // namespace
