#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Tintable.h"

namespace engine {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer, public Tintable {
 public:
  /// How the picture fills a `size` other than its own.
  enum class Mode : std::uint8_t { Stretched, Sliced, Tiled };

  static void Describe(Schema<SpriteRenderer>& schema);

  const Ref<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Ref<Sprite> sprite);
  Color GetColor() const override { return _color; }
  void SetColor(Color color) override { _color = color; }
  /// Mirrors the picture about its pivot.
  void SetFlipX(bool flip) { _flipX = flip; }
  void SetFlipY(bool flip) { _flipY = flip; }
  /// In units. A side of 0 is as long as the sprite's own.
  void SetSize(Vec2 size) { _size = size; }

  Rect LocalBounds() const override;

 protected:
  void WhenEnabled() override;
  void Draw(DrawList& list) override;

 private:
  Rect Area() const;
  Affine Mirror() const;
  void PrepareTexture() const;

  Ref<Sprite> _sprite;
  Color _color;
  Vec2 _size;
  Mode _mode = Mode::Stretched;
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace engine
