/*
 * Turns a key twice in one sequence and calls the lock's Unlock from the callback at its end, two
 * seconds after the start.
 */
#include "minigames/older/effects/AnimationKey.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/effects/AnimationUnlock.h"
#include "minigames/older/items/ItemSoundController.h"

void AnimationKey::Describe(Schema<AnimationKey>& schema) {
  schema.Field("_gameObject", &AnimationKey::_gameObject);
  schema.Field("_vector3s", &AnimationKey::_vector3s);
  schema.Field("_itemSoundController", &AnimationKey::_itemSoundController);
  schema.Action("OpenKey", &AnimationKey::OpenKey);
  schema.Check([](const AnimationKey& key) {
    // OpenKey reads entries 0 and 1 without a bounds check, so shorter lists are refused here;
    // further entries are ignored.
    if (key._vector3s.size() < 2) {
      throw ContentError("_vector3s needs two turns");
    }
  });
}

void AnimationKey::OpenKey() {
  Sequence(this)
      .Append(Tweens::Rotate(Owner(), _vector3s[0], _timeUnlock))
      .Append(Tweens::Rotate(Owner(), _vector3s[1], _timeUnlock))
      .AppendCallback([this] { _gameObject->Unlock(); });
  PlayPutSound(_itemSoundController);
}
