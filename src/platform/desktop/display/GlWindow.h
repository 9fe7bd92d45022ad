#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vectors.h"

struct SDL_Window;

namespace platform {

/// A window with a current OpenGL ES 3 context. There is one at a time.
class GlWindow {
 public:
  /// An offscreen one needs no display, and is only good for its context.
  enum class Kind : std::uint8_t { OnScreen, Offscreen };

  /// Throws a one-line error when there is no display or it cannot draw.
  GlWindow(Kind kind, const std::string& title, engine::Vec2i size);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  engine::Vec2i Size() const;
  void Swap();
  void Minimise();

 private:
  void Open(Kind kind, const std::string& title, engine::Vec2i size);
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace platform
