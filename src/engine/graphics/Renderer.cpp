/*
 * Gives each renderer a serial, keeps it on the app's Stage while it is enabled, and builds the
 * key that orders drawing. The key's fields are compared in the order they are declared, so a
 * later one counts only when all before it are equal.
 */
#include "engine/graphics/Renderer.h"

#include <cmath>

#include "engine/content/Schema.h"
#include "engine/core/AppLocal.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Stage.h"

namespace engine {
namespace {

const AppLocal<std::uint64_t> kRenderersMade;

}  // namespace

void Renderer::Describe(Schema<Renderer>& schema) {
  schema.Field("sortingLayer", &Renderer::_sortingLayer);
  schema.Field("sortingOrder", &Renderer::_sortingOrder);
  schema.Field("material", &Renderer::_material);
  schema.Action("SetSortingOrder", &Renderer::SetSortingOrder);
}

Renderer::Renderer() : _serial(++*kRenderersMade) {}

Rect Renderer::Bounds() const {
  return LocalBounds().Transformed(Owner().LocalToWorld());
}

void Renderer::WhenEnabled() {
  App::Get<Stage>().Add(*this);
}

void Renderer::WhenDisabled() {
  App::Get<Stage>().Remove(*this);
}

Renderer::Key Renderer::SortKey() const {
  if (IsOverlay()) {
    return {.isOverlay = true, .order = _sortingOrder, .serial = _serial};
  }
  // Smaller keys are drawn first, so z is negated: 5 gives -5, which comes before the -2 of 2.
  const float z = Owner().Position().z;
  // Sorting needs every pair of keys to be comparable.
  const float nearness = std::isnan(z) ? 0 : -z;
  return {.layer = _sortingLayer, .order = _sortingOrder, .nearness = nearness, .serial = _serial};
}

}  // namespace engine
