/*
 * Stores a picture's texture, names it after the picture's path and only then tells the
 * subscribers, so they find both in place.
 */
#include "parents/remote/ImageData.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Texture.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

void ImageData::Describe(Schema<ImageData>& schema) {
  schema.Field("Texture", &ImageData::Texture);
}

void ImageData::SetTexture(const Ref<engine::Texture>& picture) {
  Texture = picture;
  // `picture` must not be null, as it is used here.
  Texture->SetName(ImgPath);
  Log::Info("=======set tex============= ------ {} texture.name: {}", Md5Hash, Texture->Name());
  OnUpdate.Emit(Texture);
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
