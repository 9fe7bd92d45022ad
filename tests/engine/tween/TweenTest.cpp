/*
 * Checks the easing curves and the life of tweens and sequences: when they start, how they loop,
 * and how they end. The fixture holds one ball at the origin and a list of notes. A test starts
 * tweens on the ball, moves the app's time on, and then compares the ball's place with a value
 * worked out by hand. The callbacks made by Note write into the list, so its contents show which
 * callbacks ran and in which order.
 */
#include "engine/core/Enum.h"
#include "engine/tween/Tweens.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
 protected:
  float X() const { return ball->Position().x; }
  std::function<void()> Note(const std::string& what) {
    // The callback holds a pointer to the fixture and a copy of the text, so it may run long after
    // Note returns, but not after the test has ended.
    return [this, what] { notes.push_back(what); };
  }

  TestApp app;
  Ref<GameObject> ball = GameObject::Create("Ball");
  std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int step = 0; step < 1000; ++step) {
      const float t = static_cast<float>(step) / 1000;
      // Neighbouring samples are a thousandth apart and may differ by at most 0.01, so a jump
      // anywhere on the curve would show.
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001F), 0.01) << EnumName(ease) << ' ' << t;
    }
  }
  // OutBack goes past its goal before it settles, so values above 1 are right here.
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58F), 1.1, 1e-3);
  EXPECT_NEAR(Eased(Ease::OutBounce, 1.5F / 2.75F), 0.75, 1e-5);
}

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEasesOutQuad) {
  const Tween tween = Tweens::MoveX(*ball, 8, 1).Relative().Delayed(0.5F).OnComplete(Note("done"));
  app.Advance(0.25F);
  // Moved during the delay, so the tween has to start from x = 2 and not from the 0 at which it
  // was created.
  ball->SetPosition(Vec2(2, 5));
  app.Advance(0.75F);
  // One second in all is half a second of movement. OutQuad gives 0.75 at one half, and 2 + 8 *
  // 0.75 = 8.
  EXPECT_NEAR(X(), 8, 1e-3);

  app.Advance(0.5F);
  EXPECT_EQ(ball->Position(), Vec3(10, 5, 0));
  EXPECT_FALSE(tween.IsActive());
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, ASequencePlaysItsEntriesAtTheirMomentsInEveryLoop) {
  // One loop lasts 3 seconds: the move to 4 and the joined scaling start at 0, the pause fills 1
  // to 2, and the move to 6 fills 2 to 3. The inserted callback counts from the start of the loop.
  Sequence(ball)
      .AppendCallback(Note("start"))
      .Append(Tweens::MoveX(*ball, 4, 1).Eased(Ease::Linear))
      .Join(Tweens::Scale(*ball, 2, 0.5F).OnComplete(Note("grown")))
      .AppendInterval(1)
      .Append(Tweens::MoveX(*ball, 6, 1).Eased(Ease::Linear))
      .InsertCallback(1.5F, Note("resting"))
      .Looped(2)
      .OnComplete(Note("end"));

  app.Advance(2.5F);
  // Halfway through the second move, from 4 to 6.
  EXPECT_NEAR(X(), 5, 1e-3);
  app.Advance(0.75F);
  // At 3.25 seconds the second loop is a quarter into its first move, which starts from 0 again
  // and not from 6.
  EXPECT_NEAR(X(), 1, 1e-3);
  app.Advance(3);
  EXPECT_EQ(X(), 6);
  EXPECT_THAT(notes, ElementsAre("start", "grown", "resting", "start", "grown", "resting", "end"));
}

TEST_F(TweenTest, AYoyoComesBackAndTurnsTakeTheAskedWay) {
  Tweens::Scale(*ball, 3, 0.25F).Looped(2, LoopMode::Yoyo);
  Tweens::Rotate(*ball, {0, 0, 270}, 1).Eased(Ease::Linear);
  app.Advance(0.5F);
  // Two runs of 0.25 seconds, out and back, end at the scale it started from.
  EXPECT_EQ(ball->LocalScale(), Vec3(1));
  // A turn to 270 takes the shorter way, to -90, and is halfway at -45.
  EXPECT_NEAR(ball->Angle(), -45, 0.01);

  Tweens::Kill(ball);
  ball->SetAngle(0);
  // A full turn keeps its -360 degrees, which the shorter way would reduce to no movement.
  const Tween spin = Tweens::LocalRotate(*ball, {0, 0, -360}, 1, Tweens::Turn::Full);
  spin.Eased(Ease::Linear).Looped(Tween::kForever);
  app.Advance(5.25F);
  // After five whole turns a quarter of the sixth is done.
  EXPECT_NEAR(ball->Angle(), -90, 0.01);
  spin.GoTo(0.125F);
  EXPECT_NEAR(ball->Angle(), -45, 0.01);
}

TEST_F(TweenTest, KillingSkipsTheCallbacksAndCompletingRunsThem) {
  const Task<> killed = Tweens::MoveX(*ball, 5, 1).OnComplete(Note("killed")).Done();
  Tweens::Kill(ball);
  Tweens::MoveBy(*ball, {3, 0, 0}, 1).OnComplete(Note("completed"));
  Tweens::Complete(ball);
  app.Advance(2);

  // Killing lets the wait end as a success although the callback is skipped.
  EXPECT_TRUE(killed.Succeeded());
  // Complete jumps to the end at once, and the killed move to 5 leaves no trace.
  EXPECT_EQ(X(), 3);
  EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetItsOwnerOrItsToken) {
  const Ref<GameObject> owner = GameObject::Create("Owner");
  const CancellationSource source;
  // The waits end for different reasons: the target is destroyed, the owner of a tween or of a
  // sequence is destroyed, or the token is cancelled.
  const std::vector<Task<>> waits{
      Tweens::MoveX(*owner, 5, 1).OnComplete(Note("target")).Done(),
      Tweens::MoveX(*ball, 5, 1).OwnedBy(owner).Done(),
      Sequence(owner).Append(Tweens::MoveX(*ball, 5, 1)).Done(),
      Tweens::MoveX(*ball, 5, 1).Done(source.Token()),
  };
  owner->DestroyNow();
  source.Cancel();
  app.Advance(2);

  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre());
  for (const Task<>& wait : waits) {
    // Unlike after Kill, these waits throw Cancelled, so code that awaits them does not carry on
    // as if the movement had finished.
    EXPECT_THROW(wait.Result(), Cancelled);
  }
}

}  // namespace
