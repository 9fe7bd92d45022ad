#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// Draws a road along the `Polyline` of its object, which is also what a collider there follows: a
/// surface bent along the line, and a fill below it. Roads that are laid end to end show no seam.
class RoadRenderer : public Renderer {
 public:
  static void Describe(Schema<RoadRenderer>& schema);

  Rect LocalBounds() const override { return _bounds; }

 protected:
  void WhenEnabled() override;
  void Draw(DrawList& list) override;

 private:
  /// A place on the line where the surface bends.
  struct Rib {
    Vec2 position;
    Vec2 up;  ///< Longer than 1 in a bend, so that the surface keeps its thickness.
    float u = 0;
  };

  void LayRibs(const std::vector<Vec2>& line);
  void DrawFill(DrawList& list) const;
  void DrawSurface(DrawList& list) const;

  Ref<Sprite> _surface;
  Ref<Sprite> _fill;
  float _depth = 20;
  Color _color;
  std::vector<Rib> _ribs;
  Rect _bounds;
};

}  // namespace engine
