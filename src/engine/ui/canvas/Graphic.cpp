#include "engine/ui/canvas/Graphic.h"

#include "engine/content/Schema.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::_color);
  schema.Field("material", &Graphic::_material);
  schema.Field("raycastTarget", &Graphic::_raycastTarget);
  schema.Action("SetColor", &Graphic::SetColor);
  schema.Action("SetRaycastTarget", &Graphic::SetRaycastTarget);
  schema.Check(&Graphic::GetRect);
}

}  // namespace engine
