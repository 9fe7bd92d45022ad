#include "platform/desktop/display/GlWindow.h"

#include <SDL.h>

#include <stdexcept>

namespace platform {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kChannelBits = 8;

/// Left to itself, SDL falls back to a driver that shows nothing when there is no display.
const char* DriversFor(GlWindow::Kind kind) {
  if (kind == GlWindow::Kind::Offscreen) {
    return "offscreen";
  }
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  if (chosen != nullptr && *chosen != '\0') {
    return chosen;
  }
  // Trying Wayland where there is none prints a complaint of its own.
  return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11";
}

void Require(bool succeeded, const char* problem) {
  if (!succeeded) {
    throw std::runtime_error(std::string(problem) + " (" + SDL_GetError() + ")");
  }
}

void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kChannelBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kChannelBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kChannelBits);
  // Painted back to front, a frame needs no depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

GlWindow::GlWindow(Kind kind, const std::string& title, engine::Vec2i size) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversFor(kind), SDL_HINT_OVERRIDE);
  // A finger must not also arrive as the mouse, nor the mouse as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Only a loop that reads events would hear of an interrupt.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
  Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "There is no display to open a window on");
  try {
    Open(kind, title, size);
  } catch (...) {
    Close();
    throw;
  }
}

GlWindow::~GlWindow() {
  Close();
}

engine::Vec2i GlWindow::Size() const {
  engine::Vec2i size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

void GlWindow::Swap() {
  SDL_GL_SwapWindow(_window);
}

void GlWindow::Minimise() {
  SDL_MinimizeWindow(_window);
}

void GlWindow::Open(Kind kind, const std::string& title, engine::Vec2i size) {
  AskForContext();
  const Uint32 look = kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, SDL_WINDOW_OPENGL | look);
  Require(_window != nullptr, "Cannot open a window");
  SDL_SetWindowMinimumSize(_window, kSmallestSide, kSmallestSide);
  _context = SDL_GL_CreateContext(_window);
  Require(_context != nullptr, "The display cannot draw with OpenGL ES 3");
  SDL_GL_SetSwapInterval(1);
}

void GlWindow::Close() {
  if (_context != nullptr) {
    SDL_GL_DeleteContext(_context);
  }
  if (_window != nullptr) {
    SDL_DestroyWindow(_window);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform
