/*
 * Draws one textured quad over the whole rectangle, with texture coordinates taken from content or
 * code.
 */
#include "engine/ui/widgets/RawImage.h"

#include "engine/content/Schema.h"
#include "engine/graphics/DrawList.h"

namespace engine {

void RawImage::Describe(Schema<RawImage>& schema) {
  schema.Base<Graphic>();
  schema.Field("texture", &RawImage::_texture);
  schema.Key("uv", [](RawImage& image, const Node& node) {
    const auto uv = ReadValue<Vec4>(node);
    // Content gives a corner and a size: 0.5, 0, 0.5, 1 selects the right half.
    image._uv = Rect::FromSize({uv[0], uv[1]}, {uv[2], uv[3]});
  });
  schema.Copied(&RawImage::_uv);
}

void RawImage::Draw(DrawList& list, Color color) {
  list.AddQuad(_texture, GetRect().LocalRect(), _uv, color);
}

}  // namespace engine
