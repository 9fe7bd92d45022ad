#pragma once

#include "services/states/StateChanger.h"

namespace Kelvora::Structure::StateMachine {

/// Keeps the game in one state for as long as the scene that holds it lasts, and offers the scene's
/// `Context` to the services meanwhile.
template <class Context, GameStateType kState>
class StateContext : public Component, public IService {
 protected:
  void WhenStarted() override {
    AllServices::RegisterSingle<Context>(static_cast<Context*>(this));
    _stateChanger = AllServices::Single<StateChanger>();
    _stateChanger->ChangeState(kState);
  }

  void WhenDestroyed() override {
    AllServices::Unregister<Context>();
    if (_stateChanger) {
      _stateChanger->ChangeState(GameStateType::Common);
    }
  }

 private:
  Ref<StateChanger> _stateChanger;
};

}  // namespace Kelvora::Structure::StateMachine

using Kelvora::Structure::StateMachine::StateContext;
