#pragma once

#include "engine/graphics/Bitmap.h"

namespace engine {

class DrawList;

/// What turns triangles into pixels. The device provides it; without one nothing is drawn.
class Display {
 public:
  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  virtual ~Display() = default;

  /// Whether it shows every frame, or only ever captures one.
  virtual bool IsLive() const = 0;
  /// The frame as an opaque picture. What is being shown stays as it is.
  virtual Bitmap Capture(const DrawList& frame) = 0;
};

}  // namespace engine
