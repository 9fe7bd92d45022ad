#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"
#include "platform/desktop/display/GlTextures.h"

namespace platform {

/// Paints draw lists with the current OpenGL context, which frees what it has made.
class GlPainter {
 public:
  GlPainter();

  /// Makes the copies of the textures that the frame needs. The driver may still be painting the
  /// frame before, which these leave alone.
  void Prepare(const engine::DrawList& frame,
               GlTextures::Resizes resizes = GlTextures::Resizes::InBackground);
  /// Into the window's back buffer, once prepared.
  void Paint(const engine::DrawList& frame);
  /// Into a picture.
  engine::Bitmap Capture(const engine::DrawList& frame);

 private:
  /// A linked shader program, and where its uniforms are.
  struct Program {
    explicit Program(unsigned linked);
    /// Makes it current, for a frame of that size and depth step between vertices.
    void Use(engine::Vec2 screen, float step) const;

    unsigned name;
    int screenSize;
    int depthStep;
  };

  void PaintBatch(const engine::DrawList::Batch& batch);

  GlTextures _textures;
  /// For batches with a texture, and for those of plain colours.
  Program _textured;
  Program _plain;
  /// The frame's, kept to spare an allocation each frame.
  std::vector<std::uint32_t> _indices;
};

}  // namespace platform
