/*
 * Feeds hand-built SDL events into ReportWindowEvent and checks what Input and App make of them.
 * Touches and keys are read after a Step, the pause state straight after the focus event.
 */
#include <SDL2/SDL_events.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "platform/desktop/display/WindowEvents.h"
#include "support/TestApp.h"

namespace platform {
namespace {

void PressMouse(Uint32 mouse, Uint8 button) {
  ReportWindowEvent(
      {.button = {
           .type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = button, .x = 30, .y = 20}});
}

void PressEscape(Uint8 repeat) {
  ReportWindowEvent(
      {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
}

void Tell(Uint8 what, int width = 0, int height = 0) {
  ReportWindowEvent(
      {.window = {.type = SDL_WINDOWEVENT, .event = what, .data1 = width, .data2 = height}});
}

TEST(WindowEvents, TheMouseIsAFingerAndAFingerIsNotAlsoTheMouse) {
  TestApp app;
  // The size must come first, since a finger's place is a share of it with y turned upwards: x is
  // 0.5 * 800 = 400, y is 600 - 0.25 * 600 = 450.
  Tell(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600);
  ReportWindowEvent({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5F, .y = 0.25F}});
  // SDL repeats a touch as a mouse event under this id; neither that nor the right button may add
  // a touch.
  PressMouse(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
  PressMouse(0, SDL_BUTTON_RIGHT);
  app.Step();
  EXPECT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::PointerPosition(), Vec2(400, 450));

  PressMouse(0, SDL_BUTTON_LEFT);
  app.Step();
  EXPECT_EQ(Input::Touches().size(), 2);
  EXPECT_EQ(Input::PointerPosition(), Vec2(30, 580));
}

TEST(WindowEvents, EscapeGoesBackOnceAndLosingFocusPauses) {
  TestApp app;
  for (const Uint8 repeat : {0, 1}) {
    PressEscape(repeat);
    app.Step();
    EXPECT_EQ(Input::WentDown(Key::Back), repeat == 0);
  }
  Tell(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(App::Current().IsPaused());
  Tell(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(App::Current().IsPaused());
}

}  // namespace
}  // namespace platform
