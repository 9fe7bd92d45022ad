/*
 * Registers the classes needed for starting up and for moving between scenes.
 */
#include "shell/BootTypes.h"

#include "engine/content/Types.h"
#include "shell/game/GameBootstrapper.h"
#include "shell/navigation/NextScene.h"
#include "shell/navigation/SystemButtonBack.h"
#include "shell/sounds/AudioVolumeSetter.h"

void AddBootTypes() {
  Types::Add<AudioVolumeSetter>();
  Types::Add<GameBootstrapper>();
  // Has no header of its own above; its declaration arrives through one of the others.
  Types::Add<Kelvora::Trekko::Sounds::AudioSettings>();
  Types::Add<NextScene>();
  Types::Add<SystemButtonBack>();
}
