/*
 * Ties the content keys of a text material to its fields and duplicates a material field by field,
 * so a new field needs a line in both places to be loaded and to survive a copy.
 */
#include "engine/text/TextMaterial.h"

#include "engine/content/Schema.h"

namespace engine {

void TextMaterial::Describe(Schema<TextMaterial>& schema) {
  schema.Field("plumpness", &TextMaterial::plumpness);
  schema.Field("outlineWidth", &TextMaterial::outlineWidth);
  schema.Field("outlineColor", &TextMaterial::outlineColor);
  schema.Field("shadowOffset", &TextMaterial::shadowOffset);
  schema.Field("shadowColor", &TextMaterial::shadowColor);
}

Ref<TextMaterial> TextMaterial::Copy() const {
  const Ref<TextMaterial> copy = Make<TextMaterial>();
  copy->SetName(Name());
  copy->plumpness = plumpness;
  copy->outlineWidth = outlineWidth;
  copy->outlineColor = outlineColor;
  copy->shadowOffset = shadowOffset;
  copy->shadowColor = shadowColor;
  return copy;
}

}  // namespace engine
