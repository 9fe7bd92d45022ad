#pragma once

#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

class DrawList;
class Renderer;

/// All the renderers that are enabled, and the picture that they make through the main camera.
class Stage {
 public:
  /// Fills the list with the screen as it is now. It needs no display and decodes no picture.
  static void Compose(DrawList& list);
  /// The screen as it is now; empty on a device without a display.
  static Bitmap Capture();

 private:
  friend class Renderer;

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  std::unordered_set<Ref<Renderer>> _renderers;
};

}  // namespace engine
