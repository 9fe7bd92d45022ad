/*
 * Moves a jar into place and then starts its sweets one by one. FallingCandiesInJar leads to
 * GoBanks, which calls AnimStart on each sweet, and the sweets raise Number themselves. The last
 * one resets it through DestroyObj, after which a new filling can start.
 */
#include "minigames/older/effects/FinisItemAnimation.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/effects/AnimationCandy.h"
#include "minigames/older/items/Dragging.h"
#include "minigames/older/items/FlatPlace.h"

namespace {

constexpr float kMoveSeconds = 0.3F;
constexpr float kCandyInterval = 0.3F;

}  // namespace

void FinisItemAnimation::Describe(Schema<FinisItemAnimation>& schema) {
  schema.Field("Number", &FinisItemAnimation::Number);
  schema.Field("DestroyTime", &FinisItemAnimation::DestroyTime);
  schema.Field("NumberOfChildObjects", &FinisItemAnimation::NumberOfChildObjects);
  schema.Field("_transform", &FinisItemAnimation::_transform);
  schema.Field("_animation", &FinisItemAnimation::_animation);
  schema.Field("_up", &FinisItemAnimation::_up);
  schema.Action("FallingCandiesInJar", &FinisItemAnimation::FallingCandiesInJar);
  schema.Action("GoBanks", &FinisItemAnimation::GoBanks);
  schema.Action("DestroyObj", &FinisItemAnimation::DestroyObj);
}

void FinisItemAnimation::FallingCandiesInJar() {
  // A count above 0 marks a filling under way, so the calls that sweets make as they bounce stop
  // here.
  if (Number == 0) {
    // GoBanks starts halfway through the move, at 0.15 s, and waits 0.3 s before the first sweet,
    // which therefore sets off at 0.45 s, after the jar has arrived at 0.3 s.
    Sequence(this)
        .Append(
            Tweens::Move(Owner(), FlatPlace(*_transform, static_cast<float>(_up)), kMoveSeconds))
        .InsertCallback(kMoveSeconds / 2, [this] { GoBanks(); });
  }
}

Routine FinisItemAnimation::GoBanks() {
  if (const Ref<Dragging> dragging = Owner().Find<Dragging>()) {
    dragging->SetStartLayer();
  }
  for (const Ref<AnimationCandy>& candy : _animation) {
    co_await Delay(kCandyInterval);
    candy->AnimStart();
    if (const Ref<SpriteRenderer> sprite = candy->Owner().Find<SpriteRenderer>()) {
      sprite->SetSortingOrder(sprite->SortingOrder() - 1);
    }
  }
}
