#include "minigames/LoaderTypes.h"

#include "engine/content/Types.h"
#include "minigames/loader/MissionLoader.h"

void AddMissionLoaderTypes() {
  Types::Add<MissionLoader>();
}
