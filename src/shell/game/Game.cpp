/*
 * Wires up the state machine with two callbacks: one that makes the state for a given type, and
 * one that leaves a broken screen. The states that need the game's parts get a reference to it.
 */
#include "shell/game/Game.h"

#include "shell/game/BootstrapState.h"
#include "shell/game/CommonState.h"
#include "shell/game/GameplayState.h"
#include "shell/game/GarageState.h"
#include "shell/navigation/SceneLoader.h"

namespace Kelvora::Structure {

namespace {

// Makes a new state at each call, so none carries fields over from an earlier visit.
Ref<IState> CreateState(const Ref<Game>& game, GameStateType to) {
  using namespace StateMachine;
  switch (to) {
    case GameStateType::Bootstrap:
      return Make<BootstrapState>(game);
    case GameStateType::Common:
      return Make<CommonState>();
    case GameStateType::Gameplay:
      return Make<GameplayState>(game);
    case GameStateType::Garage:
      return Make<GarageState>(game);
    default:
      throw std::out_of_range(fmt::format("'to' is out of range: {}", static_cast<int>(to)));
  }
}

void LeaveBrokenScreen() {
  // The loader is registered only during bootstrap, so before that there may be none and nothing
  // happens.
  if (const Ref<SceneLoader> loader = AllServices::Single<SceneLoader>()) {
    loader->LeaveBrokenScreen();
  }
}

}  // namespace

// Members are initialised in the order of their declaration, so `StateMachine` must stay declared
// ahead of `StateChanger`, which is built from it.
Game::Game(Ref<IComponentProvider> host, Ref<IContentProvider> contentProvider,
           Ref<::WorldSounds> worldSounds, AbTestComponents abTest)
    : StateMachine(
          Make<GameStateMachine>(std::bind_front(CreateState, Ref<Game>(this)), LeaveBrokenScreen)),
      StateChanger(Make<::StateChanger>(StateMachine)),
      Host(std::move(host)),
      ContentProvider(std::move(contentProvider)),
      WorldSounds(std::move(worldSounds)),
      AbTest(std::move(abTest)) {}

}  // namespace Kelvora::Structure
