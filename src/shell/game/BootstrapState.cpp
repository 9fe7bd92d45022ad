/*
 * Builds the app's shared services and puts them in the container, then initialises the two that
 * need a further step. Those steps come after the registration, so that they can look up the other
 * services. Nothing is awaited, so all of it is done when `EnterAsync` returns.
 */
#include "shell/game/BootstrapState.h"

#include "analytics/events/DurationTrackerService.h"
#include "analytics/events/FirebaseAnalyticService.h"
#include "services/sounds/AudioWorld.h"
#include "shell/game/SystemPopups.h"

namespace Kelvora::Structure::StateMachine {

using Services::Bundle::ISystemPopups;
using Services::Bundle::SystemPopups;

Task<> BootstrapState::EnterAsync(CancellationToken /*token*/) {
  _sceneLoader = Make<SceneLoader>();
  RegisterServices();
  AllServices::Single<IGameAbTestService>()->Initialize();
  _sceneLoader->Initialize();
  return {};
}

void BootstrapState::RegisterServices() {
  // The first three come ready-made from the game; the rest are created here.
  AllServices::RegisterSingle<StateChanger>(_game->StateChanger);
  AllServices::RegisterSingle<IContentProvider>(_game->ContentProvider);
  AllServices::RegisterSingle<IComponentProvider>(_game->Host);
  AllServices::RegisterSingle<SceneLoader>(_sceneLoader);
  AllServices::RegisterSingle<IAnalyticService>(Make<FirebaseAnalyticService>());
  AllServices::RegisterSingle<IDurationTrackerService>(Make<DurationTrackerService>());
  AllServices::RegisterSingle<ISystemPopups>(Make<SystemPopups>());
  // Built from the game's world sounds, so those must be set before this state is entered.
  AllServices::RegisterSingle<AudioWorld>(Make<AudioWorld>(_game->WorldSounds));
  AllServices::RegisterSingle<IGameAbTestService>(Make<GameAbTestService>(_game->AbTest));
}

}  // namespace Kelvora::Structure::StateMachine
