/*
 * Times the entrance and exit of a row of characters. StartAnim and Out each walk two lists side
 * by side and stop at the end of the shorter, so surplus names or characters are left alone. The
 * flags switch a stage off or pick the animation call; where both are set, `_roboCat` wins over
 * `_light`.
 */
#include "minigames/older/frame/AnimationPersons.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "minigames/older/characters/MissionAnim.h"
#include "minigames/older/characters/OnAnimationItem.h"
#include "minigames/older/items/DestroyItem.h"

void AnimationPersons::Describe(Schema<AnimationPersons>& schema) {
  schema.Field("_skeletonAnimation", &AnimationPersons::_skeletonAnimation);
  schema.Field("_onAnimationItem", &AnimationPersons::_onAnimationItem);
  schema.Field("_name", &AnimationPersons::_name);
  schema.Field("_endName", &AnimationPersons::_endName);
  schema.Field("_timeNext", &AnimationPersons::_timeNext);
  schema.Field("_disable", &AnimationPersons::_disable);
  schema.Field("_destroy", &AnimationPersons::_destroy);
  schema.Field("_notStart", &AnimationPersons::_notStart);
  schema.Field("_notFinish", &AnimationPersons::_notFinish);
  schema.Field("_roboCat", &AnimationPersons::_roboCat);
  schema.Field("_light", &AnimationPersons::_light);
  schema.Field("_destroyItem", &AnimationPersons::_destroyItem);
  schema.Field("_indexStartAnimation", &AnimationPersons::_indexStartAnimation);
  schema.Action("StartAnim", &AnimationPersons::StartAnim);
  schema.Action("Out", &AnimationPersons::Out);
}

void AnimationPersons::WhenAwake() {
  if (_disable) {
    for (const Ref<OnAnimationItem>& character : _onAnimationItem) {
      character->Disable();
    }
  }
}

Routine AnimationPersons::StartAnim() {
  if (_notStart) {
    co_return;
  }
  for (std::size_t index = 0; index < std::min(_skeletonAnimation.size(), _name.size()); ++index) {
    // Skipping also skips the pause: with `_timeNext` at 2 and "null" for the second of three
    // characters, the other two enter at 0 s and 2 s.
    if (_name[index] == "null") {
      continue;
    }
    const Ref<MissionAnim> character = _skeletonAnimation[index];
    if (_roboCat) {
      character->CatIdle();
    } else if (_light) {
      character->PlayLight(_name[index]);
    } else {
      character->PlayEventAppear(_name[index], _indexStartAnimation);
    }
    co_await Delay(_timeNext);
  }
}

Routine AnimationPersons::Out() {
  // Removal comes before the `_notFinish` test, so it happens even when the characters play no
  // exit.
  if (_destroy) {
    for (const Ref<DestroyItem>& item : _destroyItem) {
      item->Destroy();
    }
  }
  if (_notFinish) {
    co_return;
  }
  for (std::size_t index = 0; index < std::min(_skeletonAnimation.size(), _endName.size());
       ++index) {
    // The pause comes first here, unlike in StartAnim, so even the first character leaves only
    // after `_timeNext`.
    co_await Delay(_timeNext);
    if (_roboCat) {
      _skeletonAnimation[index]->CatoOut();
    }
    _skeletonAnimation[index]->Play(_endName[index]);
  }
}
