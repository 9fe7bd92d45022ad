/*
 * Paints frames into bitmaps through an offscreen OpenGL context, made at the first capture and
 * then reused.
 */
#include "platform/desktop/display/OffscreenDisplay.h"

#include "engine/core/App.h"
#include "platform/desktop/display/GlPainter.h"
#include "platform/desktop/display/GlWindow.h"

namespace platform {

struct OffscreenDisplay::Context {
  // Comes before the painter, which needs the context current from its construction through its
  // destruction.
  GlWindow window{GlWindow::Kind::Offscreen, "", {1, 1}};
  GlPainter painter;
};

void OffscreenDisplay::Install() {
  engine::App::Provide<engine::Display>(std::make_shared<OffscreenDisplay>());
}

// Defined here, where Context is complete, so that unique_ptr can delete it.
OffscreenDisplay::OffscreenDisplay() = default;
OffscreenDisplay::~OffscreenDisplay() = default;

engine::Bitmap OffscreenDisplay::Capture(const engine::DrawList& frame) {
  if (!_context) {
    _context = std::make_unique<Context>();
  }
  return _context->painter.Capture(frame);
}

}  // namespace platform
