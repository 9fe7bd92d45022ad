/*
 * Runs the inherited choice of finger once for each finger that has just come down clear of the
 * listed colliders, so touches already under way never start it.
 */
#include "foundations/touch/RecentTouchWithExceptions.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"

namespace KXUtils::RecentTouchWithExtension {

void RecentTouchWithExceptions::Describe(Schema<RecentTouchWithExceptions>& schema) {
  schema.Base<RecentTouchOnlyInput>();
  schema.Field("_exceptionColliders", &RecentTouchWithExceptions::_exceptionColliders);
}

void RecentTouchWithExceptions::ProcessTouches() {
  for (const Touch& touch : Touches()) {
    if (touch.phase == TouchPhase::Began && !IsOverException(touch)) {
      RecentTouchOnlyInput::ProcessTouches();
    }
  }
}

// Compares in world space, so the screen position is converted first. With no main camera or an
// empty list nothing counts as excepted, and empty entries are skipped.
bool RecentTouchWithExceptions::IsOverException(const Touch& touch) const {
  const Ref<Camera> camera = Camera::Main();
  return camera && std::ranges::any_of(_exceptionColliders, [&](const Ref<Collider>& collider) {
           return collider && collider->Contains(camera->ScreenToWorld(touch.position));
         });
}

}  // namespace KXUtils::RecentTouchWithExtension
