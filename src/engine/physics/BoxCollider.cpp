/*
 * Gives a box its size from content, from SetSize or from the renderer on its object, and turns it
 * into four corners.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Renderer.h"

namespace engine {

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Base<Collider>();
  schema.Field("size", &BoxCollider::_size);
  schema.Field("offset", &BoxCollider::_offset);
}

void BoxCollider::SetSize(Vec2 size) {
  _size = size;
  Changed();
}

Outline BoxCollider::LocalOutline() const {
  const Rect box = Rect::Around(_offset, Size());
  return {.points = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

void BoxCollider::WhenCreated() {
  const Ref<Renderer> renderer = Owner().Find<Renderer>();
  // A size that is already set wins. With neither a size nor a renderer that shows something,
  // Size() falls back to 1 by 1.
  if (_size || !renderer) {
    return;
  }
  if (const Rect shown = renderer->LocalBounds(); !shown.IsEmpty()) {
    _size = shown.Size();
    _offset += shown.Centre();
  }
}

}  // namespace engine
