#pragma once

#include "engine/graphics/Texture.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

/// Fills its rectangle with any part of a texture, which repeats beyond its edges.
class RawImage : public Graphic {
 public:
  static void Describe(Schema<RawImage>& schema);

  const Ref<Texture>& GetTexture() const { return _texture; }
  void SetTexture(Ref<Texture> texture) { _texture = std::move(texture); }
  /// In widths and heights of the texture.
  const Rect& Uv() const { return _uv; }
  void SetUv(const Rect& uv) { _uv = uv; }

  void Draw(DrawList& list, Color color) override;

 private:
  Ref<Texture> _texture;
  Rect _uv{{0, 0}, {1, 1}};
};

}  // namespace engine
