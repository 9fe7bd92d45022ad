/*
 * Checks coroutines: tasks, routines bound to a component, cancellation, timeouts and work on
 * other threads. The small coroutines at the top are the building blocks, and the tests move the
 * app's frames and then look at results, logged errors or leftover coroutines. Failures travel to
 * whoever awaits a task, and the tests pin down what happens when nobody does.
 */
#include <thread>

#include "engine/core/CompletionSource.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Workers.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;

Task<int> ValueAfter(float seconds, int value, CancellationToken token = {}) {
  co_await Delay(seconds, token);
  co_return value;
}

Task<> FailAfter(float seconds) {
  co_await Delay(seconds);
  throw std::runtime_error("broken");
}

Task<> AwaitIt(Task<> task) {
  co_await task;
}

class Counter : public Component {
 public:
  Routine CountFrames(std::shared_ptr<int> count) {
    while (true) {
      // Counts once as soon as it starts and then once a frame, so two frames bring it to 3.
      ++*count;
      co_await NextFrame();
    }
  }

  Routine StopItself(std::shared_ptr<int> count) {
    // Stops this routine too, so it ends at its next wait and never adds to the count.
    StopAllRoutines();
    co_await NextFrame();
    ++*count;
  }

  Task<int> ReadLater() {
    co_await Delay(1);
    // Reads a member after the delay, by when the object may have been destroyed.
    co_return _secret;
  }

 private:
  int _secret = 7;
};

TEST(TaskTest, ADelayEndsOnItsFrameAndFollowsItsClock) {
  TestApp app;
  const Task<int> scaled = ValueAfter(0.5F, 3);
  // Half a second is 30 frames of a sixtieth, so one is still missing here.
  app.Step(29);
  EXPECT_FALSE(scaled.IsDone());
  app.Step();
  EXPECT_EQ(scaled.Result(), 3);

  Time::SetScale(0);
  const Task<> game = Delay(0.1F);
  // Real time goes on at a scale of 0, while the game delay of a tenth of a second does not end.
  app.Await(DelayRealtime(1));
  EXPECT_FALSE(game.IsDone());
}

TEST(TaskTest, OnlyAFailureThatNobodyAwaitsIsLogged) {
  TestApp app;
  // The failure passes through WhenAll and AwaitIt to this await, so it counts as handled and is
  // not logged.
  EXPECT_THROW(app.Await(AwaitIt(WhenAll({Delay(0.2F), FailAfter(0.1F)}))), std::runtime_error);
  EXPECT_THAT(app.TakeErrors(), ElementsAre());

  FailAfter(0.1F);
  app.Advance(0.2F);
  EXPECT_THAT(app.TakeErrors(), ElementsAre("broken"));
}

TEST(TaskTest, CancellationIsSilentAndPassesThroughLinkedSources) {
  TestApp app;
  const CancellationSource outer;
  // Both linked sources are temporaries that are gone after this statement, yet the token must
  // still hear of the outer one's cancellation.
  const CancellationToken token =
      CancellationSource::Linked({CancellationSource::Linked({outer.Token()}).Token()}).Token();
  const CompletionSource<int> never;
  const Task<int> delayed = ValueAfter(5, 1, token);
  const Task<int> waiting = WithCancellation(never.GetTask(), token);
  ValueAfter(5, 1, token);

  outer.CancelAfter(0.1F);
  EXPECT_THROW(app.Await(delayed, 1), Cancelled);
  // The same cancellation reached this task too, so its result is ready without another frame.
  EXPECT_THROW(waiting.Result(), Cancelled);
  EXPECT_THROW(app.Await(WithTimeout(never.GetTask(), 1)), TimedOut);
  EXPECT_EQ(app.Await(WithTimeout(ValueAfter(0.5F, 4), 1)), 4);
}

TEST(TaskTest, WhoWaitsForAnAbandonedSourceIsCancelled) {
  TestApp app;
  const int before = App::Get<Scheduler>().CoroutineCount();
  // The source dies with this statement. Its waiter must be cancelled, or the coroutine would stay
  // in the scheduler for good.
  AwaitIt(CompletionSource<>().GetTask());
  app.Step();
  EXPECT_EQ(App::Get<Scheduler>().CoroutineCount(), before);
}

TEST(TaskTest, ARoutineStopsWithItsComponent) {
  const std::vector<std::function<void(Counter&, const Routine&)>> ways{
      [](Counter&, const Routine& routine) { routine.Stop(); },
      [](Counter& counter, const Routine&) { counter.StopAllRoutines(); },
      [](Counter& counter, const Routine&) { counter.Owner().SetActive(false); },
      [](Counter& counter, const Routine&) { counter.Owner().DestroyNow(); },
  };
  TestApp app;
  for (const auto& stop : ways) {
    const auto count = std::make_shared<int>();
    const Ref<Counter> counter = GameObject::Create("A")->Add<Counter>();
    counter->StopItself(count);
    const Routine routine = counter->CountFrames(count);
    const Task<> waiter = AwaitIt(routine);
    app.Step(2);

    stop(*counter, routine);
    app.Step(2);

    // One from the start and two from the frames before the stop; the routine that stopped itself
    // adds none.
    EXPECT_EQ(*count, 3);
    // Each running coroutine holds a copy of this pointer, so a count of one shows that they have
    // been freed.
    EXPECT_EQ(count.use_count(), 1) << "its locals are gone";
    EXPECT_THROW(waiter.Result(), Cancelled);
  }
}

TEST(TaskTest, AMemberTaskKeepsTheMemoryOfItsDestroyedObject) {
  TestApp app;
  const Ref<Counter> counter = GameObject::Create("A")->Add<Counter>();
  const Task<int> task = counter->ReadLater();
  const CancellationToken token = counter->DestroyToken();
  counter->Owner().Destroy();

  // The task keeps the memory it reads from, although the reference to the component is dead by
  // then.
  EXPECT_EQ(app.Await(task), 7);
  EXPECT_FALSE(counter);
  EXPECT_TRUE(token.IsCancelled());
}

TEST(TaskTest, WorkersRunOffTheFrameAndHandBackResultsAndFailures) {
  App app({});
  const Task<std::thread::id> where = RunOnWorker([] { return std::this_thread::get_id(); });
  const Task<> failing = RunOnWorker([] { throw std::runtime_error("disk"); });
  Workers::Drain();
  // The work is finished, but its result is handed over only in a frame, so the task is not done
  // before the step below.
  EXPECT_FALSE(where.IsDone());

  app.Step(0.01F);
  EXPECT_NE(where.Result(), std::this_thread::get_id());
  EXPECT_THROW(failing.Result(), std::runtime_error);
}

}  // namespace
