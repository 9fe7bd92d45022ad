#pragma once

#include <functional>
#include <vector>

#include "run/background/IParallaxSpawner.h"
#include "run/context/GameplayContext.h"
#include "run/finish/FinishSequence.h"
#include "run/track/ITrackBuilder.h"
#include "services/states/IState.h"
#include "shell/game/Game.h"

namespace Kelvora::Structure::StateMachine {

/// One run: builds its services, and opens the blinds once all is in place.
class GameplayState : public IState {
 public:
  explicit GameplayState(Ref<Game> game) : _game(std::move(game)) {}

  Task<> EnterAsync(CancellationToken token) override;
  void Run() override {}
  Task<> ExitAsync(CancellationToken token) override;

 private:
  void CreateServices(const Ref<GameplayContext>& context);

  /// Holds the service until the exit, which disposes of it.
  template <class Service>
  void Keep(const Ref<Service>& service) {
    _disposables.emplace_back([service] { service->Dispose(); });
  }

  Ref<Game> _game;
  Ref<ITrackBuilder> _trackBuilder;
  Ref<IParallaxSpawner> _parallaxSpawner;
  Ref<IFollowingCamera> _followingCamera;
  Ref<FinishSequence> _finishSequence;
  std::vector<std::function<void()>> _disposables;
};

}  // namespace Kelvora::Structure::StateMachine
