#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vectors.h"

namespace engine {

class DrawList;
class Texture;

/// A rectangle with round corners and a smooth edge.
struct RoundedRect {
  Rect area;
  /// Clockwise from the top left corner.
  Vec4 radii;

  void Draw(DrawList& list, const Ref<Texture>& texture, const Rect& uv, Color color) const;
};

}  // namespace engine
