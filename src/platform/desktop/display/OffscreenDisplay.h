#pragma once

#include <memory>

#include "engine/graphics/Display.h"

namespace platform {

/// Lets a headless app capture its screen. It costs nothing until the first capture.
class OffscreenDisplay final : public engine::Display {
 public:
  /// Makes one the running app's display.
  static void Install();

  OffscreenDisplay();
  ~OffscreenDisplay() override;

  bool IsLive() const override { return false; }
  engine::Bitmap Capture(const engine::DrawList& frame) override;

 private:
  struct Context;

  std::unique_ptr<Context> _context;
};

}  // namespace platform
