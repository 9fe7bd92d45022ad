/*
 * Adds the two concrete curtains to the engine's type list, but not their shared base.
 */
#include "foundations/curtains/CurtainTypes.h"

#include "engine/content/Types.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/curtains/ScreenTransition.h"

void AddCurtainTypes() {
  Types::Add<SceneTransition>();
  Types::Add<ScreenTransition>();
}
