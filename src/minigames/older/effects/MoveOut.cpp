/*
 * Sends an object off to a target, with a sound, a looping animation if it has a skeleton, and a
 * companion if one is set. Enabling the component and the delayed call from InvokeMove both end in
 * Leave. Leave starts the moves without waiting for them, so they run side by side.
 */
#include "minigames/older/effects/MoveOut.h"

#include "engine/content/CallByName.h"
#include "engine/content/Schema.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/items/FlatPlace.h"
#include "minigames/older/items/ItemSoundController.h"

namespace {

constexpr int kLeavingOrder = 10;

}  // namespace

void MoveOut::Describe(Schema<MoveOut>& schema) {
  schema.Field("_transform", &MoveOut::_transform);
  schema.Field("_game", &MoveOut::_game);
  schema.Field("_time", &MoveOut::_time);
  schema.Field("_bat", &MoveOut::_bat);
  schema.Field("_rocet", &MoveOut::_rocet);
  schema.Field("_itemSoundController", &MoveOut::_itemSoundController);
  schema.Action("InvokeMove", &MoveOut::InvokeMove);
  schema.Action("Leave", &MoveOut::Leave);
}

void MoveOut::InvokeMove(float seconds) {
  CallLater(*this, "Leave", seconds);
}

void MoveOut::Leave() {
  PlayPutSound(_itemSoundController);
  if (const Ref<SkeletonAnimation> skeleton = Owner().Find<SkeletonAnimation>()) {
    if (!_rocet) {
      skeleton->SetSortingOrder(kLeavingOrder);
    }
    skeleton->SetAnimation(1, _bat ? "fly" : "out", true);
  }
  // Both moves share target and duration, so the companion arrives together with the object,
  // wherever it started.
  if (_game) {
    Tweens::Move(*_game, FlatPlace(*_transform), _time);
  }
  Tweens::Move(Owner(), FlatPlace(*_transform), _time);
}
