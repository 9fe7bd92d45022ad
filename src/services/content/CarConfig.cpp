/*
 * Names the members of a vehicle's config and its skins for the schema; the names are plain
 * strings, so renaming a member does not change them.
 */
#include "services/content/CarConfig.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/graphics/Sprite.h"

namespace Structure::Services::ContentManagement {

void AssetReferenceById::Describe(Schema<AssetReferenceById>& schema) {
  schema.Field("Id", &AssetReferenceById::Id);
  schema.Field("LoadableAsset", &AssetReferenceById::LoadableAsset);
}

void CarConfig::Describe(Schema<CarConfig>& schema) {
  schema.Field("PlayableCar", &CarConfig::PlayableCar);
  schema.Field("GarageCar", &CarConfig::GarageCar);
  schema.Field("Skins", &CarConfig::Skins);
}

}  // namespace Structure::Services::ContentManagement
