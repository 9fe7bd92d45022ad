#pragma once

#include "services/states/IState.h"

namespace Kelvora::Structure {
class Game;
}

namespace Kelvora::Structure::StateMachine {

/// Puts the saved vehicle on show, opens the blinds on it, and then fetches the other vehicles.
class GarageState : public IState {
 public:
  explicit GarageState(Ref<Game> game) : _game(std::move(game)) {}

  Task<> EnterAsync(CancellationToken token) override;
  void Run() override {}
  Task<> ExitAsync(CancellationToken token) override;

 private:
  Ref<Game> _game;
};

}  // namespace Kelvora::Structure::StateMachine
