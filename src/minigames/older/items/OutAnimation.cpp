/*
 * Sends the owner to the height of the first listed object after a wait in real time, then
 * switches it off by a delayed call.
 */
#include "minigames/older/items/OutAnimation.h"

#include "engine/content/CallByName.h"
#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/items/Dragging.h"

namespace {

constexpr float kLeaveSeconds = 0.5F;

}  // namespace

void OutAnimation::Describe(Schema<OutAnimation>& schema) {
  schema.Field("_transforms", &OutAnimation::_transforms);
  schema.Field("_timeWait", &OutAnimation::_timeWait);
  schema.Action("Out", &OutAnimation::Out);
  schema.Action("Diseble", &OutAnimation::Diseble);
  schema.Check([](const OutAnimation& out) {
    if (out._transforms.empty()) {
      throw ContentError("_transforms needs the place to go to");
    }
  });
}

Routine OutAnimation::Out() {
  co_await DelayRealtime(_timeWait);
  Tweens::MoveY(Owner(), _transforms.front()->Position().y, kLeaveSeconds);
  // The delay equals the length of the move, so the object disappears as it arrives. The call goes
  // by name, so the string must match the registered action.
  CallLater(*this, "Diseble", kLeaveSeconds);
  if (const Ref<Dragging> dragging = Owner().Find<Dragging>()) {
    dragging->SetEnabled(false);
  }
}
