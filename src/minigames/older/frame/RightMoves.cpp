/*
 * Works out which moves a drag-and-drop game would accept now, from the state and the first target
 * of each item.
 */
#include "minigames/older/frame/RightMoves.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "minigames/older/frame/EndMission.h"
#include "minigames/older/items/Dragging.h"

namespace {

/// How near its resting place an item has to be to count as being there.
constexpr float kRestTolerance = 0.01F;

}  // namespace

bool RightMove::IsCarried() const {
  return item->Owner().HasTag("Item");
}

Vec2 MiddleOf(const Collider& collider) {
  const std::vector<Vec2> points = collider.LocalOutline().points;
  // A collider without outline points would otherwise lead to a division by zero below.
  if (points.empty()) {
    return collider.Owner().Position();
  }
  Vec2 sum;
  for (const Vec2& point : points) {
    sum += point;
  }
  return collider.Owner().ToWorld(sum / static_cast<float>(points.size()));
}

Vec2 GripOf(const Dragging& item) {
  return MiddleOf(*item.Owner().Find<Collider>());
}

bool IsReady(const Dragging& item) {
  // An item that is carried off its place, flying back or already placed fails one of these tests.
  // GripOf comes last, since it needs a collider on the item.
  const bool atRest =
      glm::distance(item.Owner().LocalPosition(), item.StartLocalPosition) < kRestTolerance;
  return item.IsActiveAndEnabled() && item.Switch && atRest &&
         Camera::Main()->View().Contains(GripOf(item));
}

std::vector<RightMove> RightMoves(const EndMission& game) {
  std::vector<RightMove> moves;
  for (const Ref<Dragging>& item : game.Owner().FindAllInChildren<Dragging>()) {
    if (!IsReady(*item) || item->Target.empty() || !item->Target.front()->IsActiveAndEnabled()) {
      continue;
    }
    const Ref<Dragging> tool = item->Target.front()->Owner().FindInParents<Dragging>();
    if (!tool) {
      moves.push_back({item, item->Target.front()});
    } else if (IsReady(*tool)) {
      // The item has to be ready too, although it is the tool that moves.
      moves.push_back({tool, item->Owner().Find<Collider>()});
    }
  }
  return moves;
}
