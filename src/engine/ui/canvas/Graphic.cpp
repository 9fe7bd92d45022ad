#include "engine/ui/canvas/Graphic.h"

#include "engine/content/Schema.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::_color);
  schema.Field("material", &Graphic::_material);
  schema.Field("raycastTarget", &Graphic::_raycastTarget);
  schema.Field("mirrorsWithLayout", &Graphic::_mirrorsWithLayout);
  schema.Action("SetColor", &Graphic::SetColor);
  schema.Action("SetRaycastTarget", &Graphic::SetRaycastTarget);
  schema.Check(&Graphic::GetRect);
}

Affine Graphic::PictureToLocal(bool mirroredLayout) const {
  Affine mapping;
  if (mirroredLayout && !_mirrorsWithLayout) {
    // The layout above turns the rectangle round its middle, so this turns the picture back.
    mapping.x.x = -1;
    mapping.origin.x = 2 * GetRect().LocalRect().Centre().x;
  }
  return mapping;
}

}  // namespace engine
