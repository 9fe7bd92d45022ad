#pragma once

#include <array>
#include <optional>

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

  /// Linked when first needed.
  const Program& ProgramFor(bool textured, bool greys);
  /// Makes it current where it is not, for the size of the frame being painted.
  void Use(const Program& program);

  GlTextures _textures;
  /// By whether the batch has a texture, then by whether it greys.
  std::array<std::array<std::optional<Program>, 2>, 2> _programs;
  const Program* _inUse = nullptr;
  engine::Vec2 _screen;
  bool _blends = true;
};

}  // namespace platform
