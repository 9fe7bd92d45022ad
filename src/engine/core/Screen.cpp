/*
 * Holds the screen's shape, its change signal and the target frame rate in one state object that
 * App::Get supplies, and derives the other values from the shape on request.
 */
#include "engine/core/Screen.h"

#include "engine/core/App.h"

namespace engine {

namespace {

struct ScreenState {
  ScreenShape shape = App::Current().Options().screen;
  Signal<> changed;
  int targetFrameRate = 60;
};

}  // namespace

Vec2 Screen::Size() {
  return Shape().size;
}

int Screen::Width() {
  return Shape().size.x;
}

int Screen::Height() {
  return Shape().size.y;
}

float Screen::Aspect() {
  return Size().x / Size().y;
}

float Screen::Dpi() {
  return Shape().dpi;
}

Rect Screen::SafeArea() {
  const Vec4 cutOut = Shape().cutOut;
  // The cut-out runs left, top, right, bottom, but y runs upwards. For 1280 by 720 with 40, 20,
  // 30, 10 the area goes from (40, 10) to (1250, 700).
  return {{cutOut[0], cutOut[3]}, Size() - Vec2(cutOut[2], cutOut[1])};
}

const ScreenShape& Screen::Shape() {
  return App::Get<ScreenState>().shape;
}

void Screen::SetShape(const ScreenShape& shape) {
  auto& state = App::Get<ScreenState>();
  state.shape = shape;
  // At least one pixel each way, so that Aspect does not divide by zero after this.
  state.shape.size = glm::max(shape.size, Vec2i(1));
  state.changed.Emit();
}

Signal<>& Screen::Changed() {
  return App::Get<ScreenState>().changed;
}

int Screen::TargetFrameRate() {
  return App::Get<ScreenState>().targetFrameRate;
}

void Screen::SetTargetFrameRate(int rate) {
  App::Get<ScreenState>().targetFrameRate = rate;
}

}  // namespace engine
