/*
 * Gives the renderer a fixed sorting order when a collider tagged "Player" enters the trigger;
 * nothing here sets it back, so later entries only set the same value again.
 */
#include "run/props/ChangeSortingTrigger.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"

namespace Kelvora::Trekko::GameplayScene::Obstacles {

void ChangeSortingTrigger::Describe(Schema<ChangeSortingTrigger>& schema) {
  schema.Field("_renderer", &ChangeSortingTrigger::_renderer);
  schema.Field("_order", &ChangeSortingTrigger::_order);
}

void ChangeSortingTrigger::WhenTriggerEntered(Collider& other) {
  if (other.HasTag("Player")) {
    _renderer->SetSortingOrder(_order);
  }
}

}  // namespace Kelvora::Trekko::GameplayScene::Obstacles
