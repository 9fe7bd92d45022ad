#pragma once

#include "engine/Scripting.h"

namespace Kelvora::Structure::StateMachine {

enum class GameStateType { Bootstrap, Common, Gameplay, Garage };

/// Builds and wires what one kind of scene needs. A new one is made for every change.
class IState : public Object {
 public:
  /// The token is cancelled by the next change, which also exits a half-entered state.
  virtual Task<> EnterAsync(CancellationToken token) = 0;

  /// Follows an entry that neither failed nor was cancelled.
  virtual void Run() = 0;
  virtual Task<> ExitAsync(CancellationToken token) = 0;
};

}  // namespace Kelvora::Structure::StateMachine

using Kelvora::Structure::StateMachine::GameStateType;
using Kelvora::Structure::StateMachine::IState;
