#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Vectors.h"

namespace engine {

struct ScreenShape {
  Vec2i size{1280, 720};  ///< Pixels.
  float dpi = 240;
  Vec4 cutOut;  ///< Pixels that are unsafe at the left, top, right and bottom.
};

/// The device's screen. Its coordinates are pixels from the bottom left corner.
class Screen {
 public:
  static Vec2 Size();
  static int Width();
  static int Height();
  static float Aspect();
  static float Dpi();
  static Rect SafeArea();

  static const ScreenShape& Shape();
  static void SetShape(const ScreenShape& shape);
  static Signal<>& Changed();

  /// Frames per second that a window aims at.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);
};

}  // namespace engine
