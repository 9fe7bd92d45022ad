/*
 * Governs the one running app from start to end. The constructor registers it and makes the first
 * values, Step drives a frame through the phases, and the destructor ends things in a fixed order.
 * Each phase runs the world's hooks, then the signal's listeners, then the scheduler. Values are
 * found through `_slots` by index, while `_values` owns them in order of making so that they can
 * be released backwards.
 */
#include "engine/core/App.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/Scheduler.h"
#include "engine/core/TypeName.h"
#include "engine/core/Workers.h"
#include "engine/core/World.h"

namespace engine {

namespace {

App* currentApp = nullptr;

}  // namespace

std::size_t detail::NewAppSlot() {
  static std::atomic<std::size_t> count = 0;
  return count++;
}

App::App(AppOptions options) : _options(std::move(options)) {
  if (currentApp != nullptr) {
    throw std::logic_error("An app is already running");
  }
  // Set before the calls below, because `Get` goes through `Current`, which throws while this is
  // null.
  currentApp = this;

  // Made first, so that they end last.
  Log::MessageWritten();
  Time::Frame();
  Get<Scheduler>();
  Get<World>();
}

App::~App() {
  _quitting = true;
  Get<World>().NotifyQuit();
  Quitting.Emit();
  Get<World>().DestroyEverything();
  Workers::Drain();
  Get<Scheduler>().AbandonAll();
  for (Signal<>& phase : _phases) {
    phase.Clear();
  }
  FocusChanged.Clear();
  PauseChanged.Clear();
  Quitting.Clear();
  ReleaseSlots();
  currentApp = nullptr;
}

App& App::Current() {
  if (currentApp == nullptr) {
    throw std::logic_error("No app is running");
  }
  return *currentApp;
}

bool App::Exists() {
  return currentApp != nullptr;
}

void App::Step(float realSeconds) {
  Time::BeginFrame(realSeconds);
  Run(Phase::Input);
  while (Time::BeginPhysicsStep()) {
    Run(Phase::BeforePhysicsStep);
    Run(Phase::PhysicsStep);
    Time::EndPhysicsStep();
  }
  // Relies on `AfterPhysics` and all later phases being declared in the order in which they must
  // run.
  for (int phase = static_cast<int>(Phase::AfterPhysics); phase < kPhaseCount; ++phase) {
    Run(static_cast<Phase>(phase));
  }
}

void App::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) != focused) {
    Get<World>().NotifyFocus(focused);
    FocusChanged.Emit(focused);
  }
}

void App::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) {
    Get<World>().NotifyPause(paused);
    PauseChanged.Emit(paused);
  }
}

void* App::Fill(std::size_t index, std::shared_ptr<void> value) {
  if (index >= _slots.size()) {
    _slots.resize(index + 1);
  }
  _slots[index] = value.get();
  // A second value for the same slot replaces the pointer, but the older one stays owned here
  // until the app ends.
  _values.emplace_back(index, std::move(value));
  return _slots[index];
}

void App::Run(Phase phase) {
  Get<World>().RunHooks(phase);
  At(phase).Emit();
  Get<Scheduler>().Run(phase);
}

// A value that ends may ask for one that has ended already; that is made anew and ends in its turn.
void App::ReleaseSlots() {
  while (!_values.empty()) {
    const auto [index, value] = std::move(_values.back());
    _values.pop_back();
    if (_slots[index] == value.get()) {
      // Emptied before the value ends with this pass of the loop, so its destructor cannot find
      // itself through `Find`.
      _slots[index] = nullptr;
    }
  }
}

void App::ThrowNotProvided(const std::type_info& type) {
  throw std::logic_error("The app was given no " + TypeName(type));
}

}  // namespace engine
