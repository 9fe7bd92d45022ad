/*
 * Makes the skeleton's animation class and its graphic class known to `Types` in one call.
 */
#include "engine/skeleton/SkeletonTypes.h"

#include "engine/content/Types.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine {

void AddSkeletonTypes() {
  Types::Add<SkeletonAnimation>();
  Types::Add<SkeletonGraphic>();
}

}  // namespace engine
