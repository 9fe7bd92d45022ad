/*
 * Hands the order from the content to the renderer once, so later changes to the field have no
 * effect.
 */
#include "foundations/effects/MeshRendererSorting.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Renderer.h"

void MeshRendererSorting::Describe(Schema<MeshRendererSorting>& schema) {
  schema.Field("_orderInLayer", &MeshRendererSorting::_orderInLayer);
}

void MeshRendererSorting::WhenStarted() {
  Owner().Find<Renderer>()->SetSortingOrder(_orderInLayer);
}
