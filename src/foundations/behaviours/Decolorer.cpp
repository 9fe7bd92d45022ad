/*
 * Swaps the material of the object's image or sprite and puts the first one back on request.
 * WhenAwake remembers the starting material, so it must run before a swap. Decolor and Color then
 * both go through Apply.
 */
#include "foundations/behaviours/Decolorer.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/widgets/Image.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

void Decolorer::Describe(Schema<Decolorer>& schema) {
  schema.Field("_decolorMaterial", &Decolorer::_decolorMaterial);
  schema.Field("_decolorWithDurationMaterial", &Decolorer::_decolorWithDurationMaterial);
  schema.Action("Decolor", &Decolorer::Decolor);
  schema.Action("Color", &Decolorer::Color);
}

void Decolorer::WhenAwake() {
  // The sprite is asked first; an image's material is remembered only when there is no sprite.
  if (const Ref<SpriteRenderer> renderer = Owner().Find<SpriteRenderer>()) {
    _defaultMaterial = renderer->GetMaterial();
  } else if (const Ref<Image> image = Owner().Find<Image>()) {
    _defaultMaterial = image->GetMaterial();
  }
}

void Decolorer::Decolor(bool hasDuration) {
  // The flag only chooses the material; nothing is timed here.
  Apply(hasDuration ? _decolorWithDurationMaterial : _decolorMaterial);
}

void Decolorer::Apply(const Ref<Material>& material) {
  // Components are looked up at every swap, and a missing one is skipped.
  if (const Ref<Image> image = Owner().Find<Image>()) {
    image->SetMaterial(material);
  }
  if (const Ref<SpriteRenderer> renderer = Owner().Find<SpriteRenderer>()) {
    renderer->SetMaterial(material);
  }
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
