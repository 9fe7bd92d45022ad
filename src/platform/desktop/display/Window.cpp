#include "platform/desktop/display/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Stage.h"
#include "platform/desktop/display/WindowEvents.h"

namespace platform {
namespace {

using engine::App;
using engine::Screen;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kUsualFrameRate = 60;
/// A screen that refreshes at the target rate must be what paces the loop: a sleep that aimed at
/// the same moment would sometimes miss it and drop a frame.
constexpr float kShareOfPeriodSlept = 0.98F;

Clock::duration ShortestFrame() {
  const int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : kUsualFrameRate;
  return std::chrono::round<Clock::duration>(Seconds(kShareOfPeriodSlept) / rate);
}

void ReportPendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    ReportWindowEvent(event);
  }
}

}  // namespace

Window& Window::Open(const std::string& title) {
  const auto window = std::make_shared<Window>(title);
  App::Provide<engine::Display>(window);
  return *window;
}

Window::Window(const std::string& title)
    : _window(GlWindow::Kind::OnScreen, title, Screen::Shape().size) {
  engine::ScreenShape shape = Screen::Shape();
  shape.size = _window.Size();
  Screen::SetShape(shape);
  App::At(engine::Phase::Draw).Subscribe(this, &Window::Paint);
}

void Window::Run() {
  while (!App::Current().IsQuitRequested()) {
    RunFrame();
  }
}

void Window::RunFrame() {
  std::this_thread::sleep_until(_lastStart + ShortestFrame());
  ReportPendingEvents();
  WaitInBackground();
  const Clock::time_point previous = std::exchange(_lastStart, Clock::now());
  App::Current().Step(Seconds(_lastStart - previous).count());
}

engine::Bitmap Window::Capture(const engine::DrawList& frame) {
  return _painter.Capture(frame);
}

// A frame is shown when the next one has been composed, so that the driver paints it while the app
// steps, and while the copies of the textures that the next one needs are made; only the first
// picture waits for nothing.
void Window::Paint() {
  engine::Stage::Compose(_frame);
  _painter.Prepare(_frame);
  ShowPainted();
  _painter.Paint(_frame);
  _isPaintedUnseen = true;
  if (!std::exchange(_hasShownAny, true)) {
    ShowPainted();
  }
}

void Window::ShowPainted() {
  if (std::exchange(_isPaintedUnseen, false)) {
    _window.Swap();
  }
}

void Window::WaitInBackground() {
  const App& app = App::Current();
  if (app.IsPaused()) {
    ShowPainted();
  }
  SDL_Event event;
  while (app.IsPaused() && !app.IsQuitRequested() && SDL_WaitEvent(&event) != 0) {
    ReportWindowEvent(event);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      Paint();
      ShowPainted();
    }
  }
}

}  // namespace platform
