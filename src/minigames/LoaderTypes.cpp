/*
 * Registers each shared type by hand; a new one needs a line here.
 */
#include "minigames/LoaderTypes.h"

#include "engine/content/Types.h"
#include "minigames/loader/MissionLoader.h"
#include "minigames/stage/SideScenery.h"

void AddSharedMiniGameTypes() {
  Types::Add<MissionLoader>();
  Types::Add<SideScenery>();
}
