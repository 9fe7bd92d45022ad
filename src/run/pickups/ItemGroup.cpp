/*
 * Turns marker objects into plain positions when the content is checked, and asks `Items` for a
 * coin at each position on starting. `Items::Instance` must therefore be set by then. Touching a
 * teleport or being disabled destroys the group.
 */
#include "run/pickups/ItemGroup.h"

#include "engine/content/Schema.h"
#include "run/despawn/Teleport.h"
#include "run/pickups/Items.h"

void ItemGroup::Describe(Schema<ItemGroup>& schema) {
  schema.Field("_coin", &ItemGroup::_coin);
  schema.Field("_positions", &ItemGroup::_positions);
  schema.Field("_onValidate", &ItemGroup::_onValidate);
  schema.Check(&ItemGroup::TakePositionsFromMarkers);
}

void ItemGroup::WhenStarted() {
  Items::Instance->CreateCoins(Owner(), _positions);
}

void ItemGroup::WhenTriggerEntered(Collider& other) {
  if (Teleport::Marks(other)) {
    Owner().Destroy();
  }
}

void ItemGroup::TakePositionsFromMarkers() {
  if (!_onValidate) {
    return;
  }
  _positions.clear();
  // The exchange leaves `_coin` empty, so no references to the markers are kept.
  for (const Ref<GameObject>& marker : std::exchange(_coin, {})) {
    _positions.emplace_back(marker->LocalPosition());
  }
}
