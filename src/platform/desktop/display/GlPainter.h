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
    /// Makes it current, for a frame of that size.
    void Use(engine::Vec2 screen) const;

    unsigned name;
    int screenSize;
  };

  void SetBlending(bool blends);
  void PaintBatch(const engine::DrawList::Batch& batch);

  GlTextures _textures;
  /// For batches with a texture, and for those of plain colours.
  Program _textured;
  Program _plain;
  bool _blends = true;
};

}  // namespace platform
