#pragma once

#include "analytics/experiments/GameAbTestService.h"
#include "services/container/IComponentProvider.h"
#include "services/content/IContentProvider.h"
#include "services/sounds/WorldSounds.h"
#include "services/states/StateChanger.h"

namespace Kelvora::Structure {

/// The root of the shell: the state machine, and what its states build from. The bootstrapper owns
/// it, so a state's `Ref` to it closes no circle.
class Game : public Object {
 public:
  Game(Ref<IComponentProvider> host, Ref<IContentProvider> contentProvider,
       Ref<::WorldSounds> worldSounds, AbTestComponents abTest);

  const Ref<GameStateMachine> StateMachine;
  const Ref<::StateChanger> StateChanger;
  const Ref<IComponentProvider> Host;
  const Ref<IContentProvider> ContentProvider;
  const Ref<::WorldSounds> WorldSounds;
  const AbTestComponents AbTest;
};

}  // namespace Kelvora::Structure

using Kelvora::Structure::Game;
