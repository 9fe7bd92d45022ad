/*
 * Drives a state machine with fake states and compares the order of their enter, run and exit
 * steps with the expected list. The machine gets a RecordingState from the fixture's factory at
 * each change, and the states append to one shared list of steps. The tests move time on with
 * Advance, which lets them stop in the middle of the one-second Gameplay entry.
 */
#include "engine/core/Enum.h"
#include "services/states/StateChanger.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;

/// Gameplay takes a second to enter and ignores its token; the garage fails to enter.
class RecordingState : public IState {
 public:
  RecordingState(GameStateType type, std::vector<std::string>& steps)
      : _type(type), _steps(steps) {}

  Task<> EnterAsync(CancellationToken /*token*/) override {
    // Recorded before the wait or the throw, so an entry that never finishes still shows in the
    // list.
    Record("enter");
    if (_type == GameStateType::Gameplay) {
      co_await Delay(1);
    } else if (_type == GameStateType::Garage) {
      throw std::runtime_error("no vehicles");
    }
  }

  void Run() override { Record("run"); }

  Task<> ExitAsync(CancellationToken /*token*/) override {
    Record("exit");
    return {};
  }

 private:
  void Record(const std::string& step) { _steps.push_back(step + " " + EnumName(_type)); }

  GameStateType _type;
  std::vector<std::string>& _steps;
};

class GameStateMachineTest : public testing::Test {
 protected:
  // Declared first and so destroyed last: the states that the machine holds keep a reference to
  // this list.
  std::vector<std::string> steps;
  TestApp app;
  Ref<GameStateMachine> machine = Make<GameStateMachine>(
      [this](GameStateType type) -> Ref<IState> { return Make<RecordingState>(type, steps); });
  StateChanger changer{machine};
};

TEST_F(GameStateMachineTest, AskingForTheCurrentStateMakesAFullChangeAtOnce) {
  changer.ChangeState(GameStateType::Common);
  const Ref<IState> first = machine->Current();
  changer.ChangeState(GameStateType::Common);

  EXPECT_THAT(steps, ElementsAre("enter Common", "run Common", "exit Common", "enter Common",
                                 "run Common"));
  // The machine takes a new state from the factory even when the type stays the same.
  EXPECT_NE(machine->Current(), first);
}

TEST_F(GameStateMachineTest, AStateRunsWhenItsEntryIsOver) {
  changer.ChangeState(GameStateType::Gameplay);
  app.Advance(0.9F);
  EXPECT_THAT(steps, ElementsAre("enter Gameplay"));
  app.Advance(0.2F);
  EXPECT_THAT(steps, ElementsAre("enter Gameplay", "run Gameplay"));
}

TEST_F(GameStateMachineTest, AHalfEnteredStateIsExitedAndNeverRuns) {
  changer.ChangeState(GameStateType::Gameplay);
  changer.ChangeState(GameStateType::Common);
  // Long enough for the abandoned entry to end by itself, since it ignores cancellation; its run
  // must still not appear.
  app.Advance(2);

  EXPECT_THAT(steps, ElementsAre("enter Gameplay", "exit Gameplay", "enter Common", "run Common"));
}

TEST_F(GameStateMachineTest, AFailedEntryIsLoggedAndItsStateIsStillExited) {
  // The change counts as successful although the entry threw; the exception ends up in the log.
  EXPECT_TRUE(machine->ChangeStateAsync(GameStateType::Garage).Succeeded());
  changer.ChangeState(GameStateType::Common);

  EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("no vehicles")));
  EXPECT_THAT(steps, ElementsAre("enter Garage", "exit Garage", "enter Common", "run Common"));
}

TEST_F(GameStateMachineTest, DisposingEndsTheWaitingChangeSilently) {
  changer.ChangeState(GameStateType::Gameplay);
  machine->Dispose();
  app.Advance(2);
  // A disposed machine still enters the state it is asked for. Neither entry is followed by a run,
  // though 2 seconds pass after each disposal.
  changer.ChangeState(GameStateType::Gameplay);
  changer.Dispose();
  app.Advance(2);

  EXPECT_THAT(steps, ElementsAre("enter Gameplay", "exit Gameplay", "enter Gameplay"));
}

}  // namespace
