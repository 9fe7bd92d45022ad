#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"
#include "platform/desktop/display/GlTextures.h"

namespace platform {

/// Paints draw lists with the current OpenGL context, which frees what it has made.
class GlPainter {
 public:
  GlPainter();

  /// Into the window's back buffer.
  void Paint(const engine::DrawList& frame);
  /// Into a picture.
  engine::Bitmap Capture(const engine::DrawList& frame);

 private:
  void PaintBatch(const engine::DrawList::Batch& batch);

  GlTextures _textures;
  int _screenSizeUniform = 0;
  int _depthStepUniform = 0;
  /// The frame's, kept to spare an allocation each frame.
  std::vector<std::uint32_t> _indices;
};

}  // namespace platform
