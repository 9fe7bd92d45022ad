#pragma once

#include <string>

#include "engine/Scripting.h"

namespace engine {
class Texture;
}  // namespace engine

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

/// A picture of the pages. One that a document names arrives later; one from the content has its
/// texture from the start.
struct ImageData : DataAsset {
  static void Describe(Schema<ImageData>& schema);

  void SetTexture(const Ref<engine::Texture>& picture);

  std::string Md5Hash;
  /// Below the metadata's root.
  std::string ImgPath;
  Ref<engine::Texture> Texture;
  Signal<const Ref<engine::Texture>&> OnUpdate;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
