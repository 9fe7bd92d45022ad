#pragma once

#include <functional>

#include "services/states/IState.h"

namespace Kelvora::Structure::StateMachine {

/// Changes between the shell's states. Any state may follow any other, or itself.
class GameStateMachine : public Object {
 public:
  /// Throws for a value that names no state.
  using StateFactory = std::function<Ref<IState>(GameStateType)>;
  /// Leads away from a scene whose state could not be entered, once the failure is logged.
  using FailureHandler = std::function<void()>;

  explicit GameStateMachine(StateFactory createState, FailureHandler whenEntryFails = {})
      : _createState(std::move(createState)), _whenEntryFails(std::move(whenEntryFails)) {}

  /// Empty before the first change, and between one state's exit and the making of the next.
  const Ref<IState>& Current() const { return _current; }

  /// Cancels a change that is still waiting. It never fails: what goes wrong is logged.
  Task<> ChangeStateAsync(GameStateType to, CancellationToken token = {});

  /// Cancels a change that is still waiting.
  void Dispose() const { _transitionCts.Cancel(); }

 private:
  Task<> ExitCurrent(CancellationToken token);
  Task<> Enter(GameStateType to, CancellationToken token);

  StateFactory _createState;
  FailureHandler _whenEntryFails;
  CancellationSource _transitionCts;
  Ref<IState> _current;
};

}  // namespace Kelvora::Structure::StateMachine

using Kelvora::Structure::StateMachine::GameStateMachine;
