#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Tintable.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// A skeleton in the world. It is its own renderer, and stands still while it is disabled.
class SkeletonAnimation : public Renderer, public Skeleton, public Tintable {
 public:
  static void Describe(Schema<SkeletonAnimation>& schema);

  Color GetColor() const override { return _color; }
  void SetColor(Color color) override { _color = color; }

  /// An invisible skeleton goes on playing.
  bool IsVisible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }

  Rect LocalBounds() const override;

 protected:
  void WhenCreated() override { PlayStartAnimation(); }
  void WhenEnabled() override;
  void WhenDisabled() override;
  void Draw(DrawList& list) override;

 private:
  Color _color;
  bool _visible = true;
};

}  // namespace engine
