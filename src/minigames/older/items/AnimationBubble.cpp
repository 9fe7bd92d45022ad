/*
 * Fades a sprite in and then triggers a follow-up. StartCor, which WhenStarted calls if _start is
 * set, waits first and then activates _gameObject, so it needs that field; AnimationCream begins
 * at once and can do without it.
 */
#include "minigames/older/items/AnimationBubble.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/items/ItemSoundController.h"
#include "minigames/older/items/StartingPoint.h"
#include "services/sounds/MissionSounds.h"

namespace {

/// The sound begins this long before the cream is all there.
constexpr float kSoundLead = 0.43F;

}  // namespace

void AnimationBubble::Describe(Schema<AnimationBubble>& schema) {
  schema.Field("_spriteRenderer", &AnimationBubble::_spriteRenderer);
  schema.Field("_destroyTime", &AnimationBubble::_destroyTime);
  schema.Field("_timeAnim", &AnimationBubble::_timeAnim);
  schema.Field("_gameObject", &AnimationBubble::_gameObject);
  schema.Field("_itemSoundController", &AnimationBubble::_itemSoundController);
  schema.Field("_start", &AnimationBubble::_start);
  schema.Action("StartCor", &AnimationBubble::StartCor);
  schema.Action("AnimationCream", &AnimationBubble::AnimationCream);
  schema.Action("EnableOBj", &AnimationBubble::EnableOBj);
}

void AnimationBubble::WhenStarted() {
  if (_start) {
    StartCor();
  }
}

Routine AnimationBubble::AnimationBubbles() {
  co_await Delay(_timeAnim);
  // The callback comes at twice the fade's length: a fade of 0.5 seconds leaves another 0.5 before
  // the object appears.
  Sequence(this)
      .Append(Tweens::Fade(*_spriteRenderer, 1, _destroyTime))
      .InsertCallback(2 * _destroyTime, [this] { EnableOBj(); })
      .Delayed(2 * _destroyTime);
}

void AnimationBubble::AnimationCream() {
  const Sequence sequence(this);
  sequence.Append(Tweens::Fade(*_spriteRenderer, 1, _destroyTime));
  if (const Ref<StartingPoint> topping =
          _gameObject ? _gameObject->Find<StartingPoint>() : nullptr) {
    sequence.InsertCallback(2 * _destroyTime, [topping] { topping->GoToPositionCake(); });
  }
  // The controller only decides whether there is a sound; MissionSounds plays it.
  if (_itemSoundController) {
    // A fade of 1 second has the sound at 0.57; one shorter than the lead has it at 0.
    sequence.InsertCallback(std::max(0.0F, _destroyTime - kSoundLead),
                            [] { AllServices::Single<MissionSounds>()->PlayAppear(); });
  }
}
