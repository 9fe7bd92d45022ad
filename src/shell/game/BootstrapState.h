#pragma once

#include "shell/game/Game.h"
#include "shell/navigation/SceneLoader.h"

namespace Kelvora::Structure::StateMachine {

/// Fills the container, without waiting, with the services that last as long as the app.
class BootstrapState : public IState {
 public:
  explicit BootstrapState(Ref<Game> game) : _game(std::move(game)) {}

  Task<> EnterAsync(CancellationToken token) override;
  void Run() override {}
  Task<> ExitAsync(CancellationToken /*token*/) override { return {}; }

 private:
  void RegisterServices();

  Ref<Game> _game;
  Ref<SceneLoader> _sceneLoader;
};

}  // namespace Kelvora::Structure::StateMachine
