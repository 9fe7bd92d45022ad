/*
 * Sets the skeleton's skin once, from the current location's name.
 */
#include "shell/reward/WorldCostume.h"

#include "engine/skeleton/Skeleton.h"
#include "services/progress/Variables.h"

void WorldCostume::WhenStarted() {
  Owner().Find<Skeleton>()->SetSkin(Variables::GetCurrentLocationName());
}
