/*
 * Registers the classes of the intro and the main menu.
 */
#include "shell/LaunchTypes.h"

#include "engine/content/Types.h"
#include "shell/launch/CustomIntroScene.h"
#include "shell/launch/InitialSettings.h"
#include "shell/launch/IntroSettings.h"
#include "shell/menu/MenuController.h"
#include "shell/menu/MovingWorld.h"
#include "shell/menu/World.h"

void AddLaunchTypes() {
  namespace menu = Kelvora::Trekko::Menu;
  Types::Add<CoreUtils::CustomIntroScene>();
  Types::Add<IntroScene>();
  Types::Add<IntroSettings>();
  Types::Add<menu::MenuController>();
  Types::Add<menu::MovingWorld>();
  Types::Add<menu::World>();
  // Like IntroScene, this one has no header of its own name above and comes in with a neighbour's.
  Types::Add<menu::WorldAnim>();
}
