/*
 * Turns SDL events, one at a time, into calls on the running app, its input and its screen.
 * ReportWindowEvent picks a reporter by the event's type, and that reporter reads the union member
 * that belongs to the type. Points go from SDL's origin at the top left to one at the bottom left,
 * by the screen's size at that moment, so a resize counts for the points reported after it.
 * Nothing is kept between calls, and other events are dropped.
 */
#include "platform/desktop/display/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace platform {
namespace {

using engine::App;
using engine::Input;
using engine::Key;
using engine::Screen;
using engine::Vec2;

/// No touch screen numbers a finger so.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

using NamedKey = std::pair<SDL_Keycode, Key>;
constexpr auto kNamedKeys = std::to_array<NamedKey>({
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_BACKQUOTE, Key::Backquote},
});

// Letters go by distance: SDLK_a to SDLK_z are consecutive, so SDLK_c gives Key::A + 2, which
// needs Key to list its letters in the same unbroken order. Other keys are looked up in the table,
// and a key found in neither gives nothing.
std::optional<Key> KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  }
  const auto* found = std::ranges::find(kNamedKeys, code, &NamedKey::first);
  return found != kNamedKeys.end() ? std::optional(found->second) : std::nullopt;
}

void ReportKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  if (!key) {
    return;
  }
  if (event.type == SDL_KEYUP) {
    Input::Keys().Release(*key);
  } else if (event.repeat == 0 || *key != Key::Back) {
    // A held back key goes back once, not through every screen.
    Input::Keys().Press(*key);
  }
}

// SDL counts y down from the top: on a screen 600 high, y 150 becomes 450.
Vec2 MousePoint(int x, int y) {
  return {x, Screen::Height() - y};
}

void ReportButton(const SDL_MouseButtonEvent& event) {
  // SDL also makes mouse events out of touches. ReportFinger reports those touches, so taking them
  // here would press twice.
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) {
    return;
  }
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    Input::Fingers().Press(kMouseFinger, MousePoint(event.x, event.y));
  } else {
    Input::Fingers().Release(kMouseFinger, MousePoint(event.x, event.y));
  }
}

void ReportMotion(const SDL_MouseMotionEvent& event) {
  if ((event.state & SDL_BUTTON_LMASK) != 0 && event.which != SDL_TOUCH_MOUSEID) {
    Input::Fingers().Move(kMouseFinger, MousePoint(event.x, event.y));
  }
}

void ReportFinger(const SDL_TouchFingerEvent& event) {
  // SDL gives a touch as shares of the window, from 0 to 1: y 0.25 on a screen 800 high becomes
  // 600.
  const Vec2 point = Vec2(event.x, 1 - event.y) * Screen::Size();
  if (event.type == SDL_FINGERDOWN) {
    Input::Fingers().Press(event.fingerId, point);
  } else if (event.type == SDL_FINGERUP) {
    Input::Fingers().Release(event.fingerId, point);
  } else {
    Input::Fingers().Move(event.fingerId, point);
  }
}

void SetInForeground(bool inForeground) {
  App::Current().SetFocused(inForeground);
  App::Current().SetPaused(!inForeground);
}

void Resize(int width, int height) {
  engine::ScreenShape shape = Screen::Shape();
  // Neither side goes under 1, so 0 by 0 is stored as 1 by 1. The rest of the shape is kept.
  shape.size = {std::max(width, 1), std::max(height, 1)};
  Screen::SetShape(shape);
}

void ReportWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Resize(event.data1, event.data2);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    // Minimising can bring both events, so the same state may be set twice in a row.
    case SDL_WINDOWEVENT_MINIMIZED:
      SetInForeground(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      SetInForeground(true);
      break;
    default:
      break;
  }
}

}  // namespace

void ReportWindowEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      App::Current().RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      ReportWindow(event.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      ReportKey(event.key);
      break;
    case SDL_TEXTINPUT:
      // Text comes apart from the key events, so one keystroke can arrive both as a press and as
      // typed text.
      Input::Keys().Type(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      ReportButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      ReportMotion(event.motion);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      ReportFinger(event.tfinger);
      break;
    default:
      break;
  }
}

}  // namespace platform
