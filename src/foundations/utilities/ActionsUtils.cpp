/*
 * Decodes a picture file into a named texture, and turns a missing file or a standard exception
 * into an empty reference.
 */
#include "foundations/utilities/ActionsUtils.h"

#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Files.h"

namespace CoreUtils {

Ref<Texture> ActionsUtils::LoadPNG(const std::filesystem::path& filePath) {
  if (!Files::Exists(filePath)) {
    return nullptr;
  }
  try {
    Ref<Texture> texture = Make<Texture>(DecodePicture(Files::Read(filePath)));
    const std::string fileName = filePath.filename();
    // "cat.big.png" gives "cat"; without a dot, `find` returns npos and the whole name is kept.
    texture->SetName(fileName.substr(0, fileName.find('.')));
    return texture;
  } catch (const std::exception& error) {
    Log::Warning("[ActionsUtils] {} is no picture: {}", filePath.string(), error.what());
    return nullptr;
  }
}

}  // namespace CoreUtils
