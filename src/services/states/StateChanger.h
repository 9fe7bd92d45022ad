#pragma once

#include "services/container/AllServices.h"
#include "services/states/GameStateMachine.h"

namespace Kelvora::Structure::StateMachine {

/// The service through which a scene asks for its state.
class StateChanger : public Object, public IService {
 public:
  explicit StateChanger(Ref<GameStateMachine> machine) : _machine(std::move(machine)) {}

  /// Does not wait. A change that has nothing to wait for is over when this returns.
  void ChangeState(GameStateType to) const { _machine->ChangeStateAsync(to, _cts.Token()); }

  /// Cancels the running change and all later ones.
  void Dispose() const { _cts.Cancel(); }

 private:
  Ref<GameStateMachine> _machine;
  CancellationSource _cts;
};

}  // namespace Kelvora::Structure::StateMachine

using Kelvora::Structure::StateMachine::StateChanger;
