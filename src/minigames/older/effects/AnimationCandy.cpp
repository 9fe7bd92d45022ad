/*
 * Drops one sweet into the jar and keeps the count that ends a filling. AnimStart reads and raises
 * Number in the shared FinisItemAnimation. The sweet that finds the limit reached clears the count
 * and sets the lid moving.
 */
#include "minigames/older/effects/AnimationCandy.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/effects/CoverAnimation.h"
#include "minigames/older/effects/FinisItemAnimation.h"
#include "minigames/older/items/FlatPlace.h"
#include "minigames/older/items/ItemSoundController.h"

namespace {

constexpr float kBounceHeight = 1;

}  // namespace

void AnimationCandy::Describe(Schema<AnimationCandy>& schema) {
  schema.Field("_animation", &AnimationCandy::_animation);
  schema.Field("_animationCover", &AnimationCandy::_animationCover);
  schema.Field("_goPoint", &AnimationCandy::_goPoint);
  schema.Field("_itemSoundController", &AnimationCandy::_itemSoundController);
  schema.Action("AnimStart", &AnimationCandy::AnimStart);
}

void AnimationCandy::AnimStart() {
  const float seconds = _animation->DestroyTime;
  // Down, up by kBounceHeight and down again, each for DestroyTime, so a callback at 2 * seconds
  // comes at the top of the bounce.
  const Sequence fall =
      Sequence(this)
          .Append(Tweens::Move(Owner(), FlatPlace(*_goPoint), seconds))
          .Append(Tweens::Move(Owner(), FlatPlace(*_goPoint, kBounceHeight), seconds))
          .Append(Tweens::Move(Owner(), FlatPlace(*_goPoint), seconds));
  PlayPutSound(_itemSoundController);
  // The count rises when a sweet sets off: with a limit of 3, the first three sweets raise it from
  // 0 to 3 and the fourth ends the filling.
  if (_animation->Number == _animation->NumberOfChildObjects) {
    fall.InsertCallback(2 * seconds, [this] { EndFilling(); });
  } else {
    ++_animation->Number;
    fall.InsertCallback(2 * seconds, [this] { _animation->FallingCandiesInJar(); });
  }
}

void AnimationCandy::EndFilling() {
  _animation->DestroyObj();
  if (_animationCover) {
    _animationCover->Animation();
  }
}
