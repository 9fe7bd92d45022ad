#pragma once

#include <array>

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
  /// `firstIndex` is where the batch's list of indices begins.
  void PaintBatch(const engine::DrawList::Batch& batch, std::size_t firstIndex);

  struct Program {
    unsigned name = 0;
    int screenSize = 0;
    int depthStep = 0;
  };

  GlTextures _textures;
  /// For textures of one size, and for those with mipmaps.
  std::array<Program, 2> _programs;
  unsigned _usedProgram = 0;
};

}  // namespace platform
