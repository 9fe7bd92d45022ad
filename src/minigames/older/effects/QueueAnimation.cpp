/*
 * Offers three separate routines over lists matched by index. StartOut enables an item's
 * DestroyItem and plays the cheer of the character with the same index; StartDestroy removes an
 * object and sends off the character paired with it; DisAndEnabBox uses only the first two
 * objects. All pauses run in real time.
 */
#include "minigames/older/effects/QueueAnimation.h"

#include "engine/content/Schema.h"
#include "minigames/older/characters/MissionAnim.h"
#include "minigames/older/characters/OnAnimationItem.h"
#include "minigames/older/items/DestroyItem.h"

namespace {

constexpr float kLeavingInterval = 0.5F;

}  // namespace

void QueueAnimation::Describe(Schema<QueueAnimation>& schema) {
  schema.Field("_gameObjects", &QueueAnimation::_gameObjects);
  schema.Field("_gameObjectsItems", &QueueAnimation::_gameObjectsItems);
  schema.Field("_onAnimationItem", &QueueAnimation::_onAnimationItem);
  schema.Field("_startDestroy", &QueueAnimation::_startDestroy);
  schema.Action("StartOut", &QueueAnimation::StartOut);
  schema.Action("StartDestroy", &QueueAnimation::StartDestroy);
  schema.Action("DisAndEnabBox", &QueueAnimation::DisAndEnabBox);
  schema.Check([](const QueueAnimation& queue) {
    for (const std::size_t size : {queue._gameObjectsItems.size(), queue._onAnimationItem.size()}) {
      // An empty list is allowed because each routine uses only some of them: StartOut reads
      // `_gameObjectsItems` and StartDestroy `_onAnimationItem`, and at() throws if the one it
      // needs is too short.
      if (size != 0 && size < queue._gameObjects.size()) {
        throw ContentError("a list is shorter than _gameObjects");
      }
    }
  });
}

Routine QueueAnimation::StartOut() {
  for (std::size_t index = 0; index < _gameObjects.size(); ++index) {
    _gameObjectsItems.at(index)->Find<DestroyItem>()->SetEnabled(true);
    _gameObjects[index]->Find<MissionAnim>()->PlayEventTrackEat("fun");
    co_await DelayRealtime(kLeavingInterval);
  }
}

Routine QueueAnimation::StartDestroy() {
  for (std::size_t index = 0; index < _gameObjects.size(); ++index) {
    _gameObjects[index]->Find<DestroyItem>()->Destroy();
    const Ref<OnAnimationItem> character = _onAnimationItem.at(index);
    character->OnRobotAnimation("null");
    character->Owner().Find<MissionAnim>()->Play("out");
    co_await DelayRealtime(_startDestroy);
  }
}

Routine QueueAnimation::DisAndEnabBox() {
  co_await DelayRealtime(_startDestroy);
  // Fetched before anything is hidden, so with fewer than two objects at() throws and the first
  // stays as it was.
  const Ref<GameObject> next = _gameObjects.at(1);
  _gameObjects.front()->SetActive(false);
  next->SetActive(true);
}
