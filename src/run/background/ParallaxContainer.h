#pragma once

#include "engine/Scripting.h"

namespace engine {
class Renderer;
}

/// One tile of a background layer.
class ParallaxItem : public Component {
 public:
  static void Describe(Schema<ParallaxItem>& schema);

  /// Its width in units.
  float Size() const { return _textureUnitSizeX; }
  /// Takes its share of the camera's movement.
  void UpdatePosition(Vec2 deltaMovement);

 protected:
  void WhenAwake() override;

 private:
  Ref<Renderer> _renderer;
  /// 0 stays where it is in the world, and 1 where it is on the screen.
  Vec2 _parallaxEffect;
  float _textureUnitSizeX = 0;
};

/// The root of a world's background, with the first tile of each layer.
class ParallaxContainer : public Component {
 public:
  static void Describe(Schema<ParallaxContainer>& schema);

  std::vector<Ref<ParallaxItem>> Items;
};
