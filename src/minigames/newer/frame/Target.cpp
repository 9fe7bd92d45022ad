#include "minigames/newer/frame/Target.h"

#include <glm/geometric.hpp>

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "minigames/newer/frame/Dragging.h"

namespace Gameplay::Mission {

namespace {

/// The right item snaps in this near, while it is still held.
constexpr float kSnapDistance = 0.5F;

}  // namespace

void Target::Describe(Schema<Target>& schema) {
  schema.Field("_targretId", &Target::_targretId);
}

void Target::WhenTriggerEntered(Collider& other) {
  const Ref<Dragging> item = other.Owner().Find<Dragging>();
  if (!item) {
    return;
  }
  if (item->ItemId == _targretId) {
    item->TItemStatus = TypeItemStatus::IsTarget;
  } else if (item->TItemStatus == TypeItemStatus::Neutral) {
    item->TItemStatus = TypeItemStatus::IsNotTarget;
  }
}

void Target::WhenTriggerStayed(Collider& other) {
  // Leaving a neighbour has made the item neutral, although it is still here.
  WhenTriggerEntered(other);
  const Ref<Dragging> item = other.Owner().Find<Dragging>();
  if (item && item->ItemId == _targretId &&
      glm::distance(Vec2(item->Owner().Position()), Vec2(Owner().Position())) < kSnapDistance) {
    item->Drop();
  }
}

void Target::WhenTriggerExited(Collider& other) {
  if (const Ref<Dragging> item = other.Owner().Find<Dragging>()) {
    item->TItemStatus = TypeItemStatus::Neutral;
  }
}

}  // namespace Gameplay::Mission
