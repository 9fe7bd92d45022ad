/*
 * Checks the back key: how quickly presses may follow each other, and how the quit panel takes and
 * answers them. A handler object passes presses on to its subscribers, here a counter and the
 * panel, and game time sets the pace, so tests advance the clock before pressing.
 */
#include "engine/ui/events/EventSystem.h"
#include "foundations/back/EscapeButtonClickHandler.h"
#include "foundations/back/QuitGamePopup.h"
#include "platform/desktop/android/AndroidState.h"
#include "support/TestApp.h"

namespace {

class BackKey : public testing::Test {
 protected:
  // Members are built before this body runs, so events already exists when it is subscribed.
  BackKey() {
    app.Spawn("EscapeButtonClickHandler: {}");
    EscapeButtonClickHandler::Subscribe(events.Get(), [this] { ++presses; });
  }

  void PressAfter(float seconds) {
    app.Advance(seconds);
    app.PressBack();
  }

  void ShowQuitPanel() {
    QuitGamePopup::Instance->ShowPopup();
    app.Advance(0.7F);
    // A failed assertion leaves just this helper; the calling test goes on.
    ASSERT_TRUE(QuitGamePopup::Instance->IsPopupShowed());
  }

  TestApp app;
  Ref<GameObject> events = app.Spawn("EventSystem: {}");
  int presses = 0;
};

TEST_F(BackKey, ADroppedPressDoesNotDelayTheNext) {
  const Ref<GameObject> second = app.Spawn("EscapeButtonClickHandler: {}");
  PressAfter(1);
  PressAfter(0.4F);
  EXPECT_EQ(presses, 1);
  // This is 0.7 seconds after the last counted press but 0.3 after the dropped one, so it counts
  // only if dropped presses leave the wait alone.
  PressAfter(0.3F);
  EXPECT_EQ(presses, 2);
  EXPECT_FALSE(second);

  // A paused game counts no time, so the wait between presses never ends.
  Time::SetScale(0);
  PressAfter(1);
  EXPECT_EQ(presses, 2);
  Time::SetScale(1);

  events->Find<EventSystem>()->SetEnabled(false);
  PressAfter(1);
  EXPECT_EQ(presses, 2);
}

TEST_F(BackKey, TheQuitPanelCoversTheScreenUntilItIsDeclined) {
  const auto behind = app.Spawn("{Canvas: {}, Image: {}}");
  app.Spawn("from: foundations/kit/quit-panel");
  EXPECT_TRUE(TestApp::CanTouch(*behind));
  ShowQuitPanel();
  EXPECT_FALSE(TestApp::CanTouch(*behind));
  app.Tap("Decline");
  app.Advance(0.6F);
  EXPECT_TRUE(TestApp::CanTouch(*behind));

  ShowQuitPanel();
  app.PressBack();
  app.Advance(0.6F);
  EXPECT_FALSE(QuitGamePopup::Instance->IsPopupShowed());
  // The press that closed the panel also reached the counter.
  EXPECT_EQ(presses, 1);
}

TEST_F(BackKey, AcceptingSendsTheAppToTheBackgroundUnlessTheHandlerIsGone) {
  int moves = 0;
  App::Get<platform::AndroidRecord>().MovedToBackground.Subscribe(events, [&] { ++moves; });
  app.Spawn("from: foundations/kit/quit-panel");
  ShowQuitPanel();
  app.Tap("Accept");
  // Accepting takes effect after the panel has had time to close, not on the tap.
  EXPECT_EQ(moves, 0);
  app.Advance(0.7F);
  EXPECT_EQ(moves, 1);
  EXPECT_FALSE(QuitGamePopup::Instance->IsPopupShowed());

  QuitGamePopup::OnAcceptClickHandler = nullptr;
  ShowQuitPanel();
  app.Tap("Accept");
  app.Advance(0.7F);
  EXPECT_EQ(moves, 1);
}

}  // namespace
