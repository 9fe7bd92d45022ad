#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"

namespace engine {
class Sprite;
}

namespace Structure::Services::ContentManagement {

/// One colour of a vehicle: a sprite for each of its painted details, in their order.
struct AssetReferenceById {
  static void Describe(Schema<AssetReferenceById>& schema);

  std::string Id;
  std::vector<AssetReference<Sprite>> LoadableAsset;
};

/// One vehicle. Its id is its place in the content service's list.
struct CarConfig : DataAsset {
  static void Describe(Schema<CarConfig>& schema);

  AssetReference<Template> PlayableCar;
  AssetReference<Template> GarageCar;
  std::vector<AssetReferenceById> Skins;
};

}  // namespace Structure::Services::ContentManagement

using Structure::Services::ContentManagement::AssetReferenceById;
using Structure::Services::ContentManagement::CarConfig;
