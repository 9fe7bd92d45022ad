#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/events/Raycaster.h"

namespace engine {

/// Lets touches reach objects through their colliders, as the main camera sees them. Of several,
/// the one that is drawn in front takes the touch.
class ColliderRaycaster : public Component, public IRaycaster {
 public:
  static void Describe(Schema<ColliderRaycaster>& schema);

  void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) override;

 protected:
  void WhenEnabled() override { Raycasters::Add(this); }
  void WhenDisabled() override { Raycasters::Remove(this); }

 private:
  std::vector<int> _layers;  ///< Empty for all.
};

}  // namespace engine
