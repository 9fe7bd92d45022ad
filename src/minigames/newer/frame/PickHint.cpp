/*
 * Works out the next hand gesture from Mission's current state, and gives none while no right pick
 * can be touched.
 */
#include "minigames/newer/frame/PickHint.h"

#include "minigames/newer/frame/Item.h"
#include "minigames/newer/frame/Mission.h"
#include "minigames/newer/frame/Target.h"

namespace Gameplay::Mission {

std::optional<HandHint::Gesture> PickHint::NextGesture() const {
  const Ref<Item> wanted = Mission::Instance->WantedItem();
  if (!wanted) {
    return std::nullopt;
  }
  Gesture gesture{.from = Vec2(wanted->Owner().Position())};
  // Without a target, `to` is left unset and the gesture has only its starting point.
  if (const Ref<Target> target = Mission::Instance->TargetOf(*wanted)) {
    gesture.to = Vec2(target->Owner().Position());
  }
  return gesture;
}

}  // namespace Gameplay::Mission
