/*
 * Binds a material's two content keys to the fields behind its getters.
 */
#include "engine/graphics/Material.h"

#include "engine/content/Schema.h"

namespace engine {

void Material::Describe(Schema<Material>& schema) {
  schema.Field("color", &Material::_color);
  schema.Field("grey", &Material::_grey);
}

}  // namespace engine
