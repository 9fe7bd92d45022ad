#pragma once

#include <chrono>
#include <string>

#include "engine/core/Object.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "platform/desktop/display/GlPainter.h"
#include "platform/desktop/display/GlWindow.h"

namespace platform {

/// The resizable window that stands in for the device's screen, and the loop that runs the app.
class Window final : public engine::Object, public engine::Display {
 public:
  /// Makes one the running app's display, at the screen's size. Throws when there is no display.
  static Window& Open(const std::string& title);

  explicit Window(const std::string& title);

  /// Steps the app at the screen's target rate until it quits. In the background it stands still.
  void Run();
  /// One step of that loop.
  void RunFrame();

  void Minimise() { _window.Minimise(); }

  bool IsLive() const override { return true; }
  engine::Bitmap Capture(const engine::DrawList& frame) override;

 private:
  void Paint();
  /// Puts the frame last painted on the screen, once the driver has finished it.
  void ShowPainted();
  void WaitInBackground();

  GlWindow _window;
  GlPainter _painter;
  engine::DrawList _frame;
  bool _isPaintedUnseen = false;
  bool _hasShownAny = false;
  std::chrono::steady_clock::time_point _lastStart = std::chrono::steady_clock::now();
};

}  // namespace platform
