#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Phase.h"
#include "engine/core/Screen.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace engine {

struct AppOptions {
  std::uint64_t seed = 1;
  ScreenShape screen;
  std::string dataFolder;                   ///< All that the app writes lies below it.
  std::vector<std::string> contentFolders;  ///< Searched in this order.

  /// When set, the wall clock starts here and moves with the frames, not with the system's clock.
  std::optional<Time::WallClock> startTime;

  /// Runs background work on the main thread, in order, so that a game can be repeated exactly.
  bool lockstep = false;

  /// Log lines of this level and above are printed.
  std::optional<LogLevel> printedLevel = LogLevel::Info;
};

namespace detail {

std::size_t NewAppSlot();

template <class T>
std::size_t AppSlotOf() {
  static const std::size_t kSlot = NewAppSlot();
  return kSlot;
}

}  // namespace detail

/// One run of the game, from launch to quit: the frame loop and all state that lasts that long.
/// There is one at a time; the next starts from nothing.
class App : public Object {
 public:
  explicit App(AppOptions options);
  ~App() override;

  static App& Current();
  static bool Exists();

  /// The app's one `T`: what was provided, or else one made on first use. They end in the reverse
  /// order of their making, after the scenes and the coroutines.
  template <class T>
  static T& Get();

  /// Null when no `T` has been provided or made.
  template <class T>
  static T* Find() {
    return static_cast<T*>(Current().Slot(detail::AppSlotOf<T>()));
  }

  /// Installs what the device supplies: `App::Provide<Links>(std::make_shared<DesktopLinks>())`.
  template <class T>
  static T& Provide(std::shared_ptr<std::type_identity_t<T>> value) {
    return *static_cast<T*>(Current().Fill(detail::AppSlotOf<T>(), std::move(value)));
  }

  /// Fires at that point of every frame.
  static Signal<>& At(Phase phase) { return Current()._phases.at(static_cast<int>(phase)); }

  const AppOptions& Options() const { return _options; }

  /// Runs one frame that took `realSeconds`.
  void Step(float realSeconds);

  /// Going to the background and coming back. Components hear of it before the signals' listeners.
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

  /// Asks whoever runs the loop to stop.
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }

  /// True while the app tears its scenes down.
  bool IsQuitting() const { return _quitting; }

  Signal<bool> FocusChanged;
  Signal<bool> PauseChanged;
  Signal<> Quitting;

 private:
  template <class T>
  friend class AppLocal;

  void* Slot(std::size_t index) const { return index < _slots.size() ? _slots[index] : nullptr; }
  void* Fill(std::size_t index, std::shared_ptr<void> value);
  void Run(Phase phase);
  void ReleaseSlots();
  [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

  AppOptions _options;
  std::vector<void*> _slots;
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _values;
  std::array<Signal<>, kPhaseCount> _phases;
  bool _focused = true;
  bool _paused = false;
  bool _quitRequested = false;
  bool _quitting = false;
};

template <class T>
T& App::Get() {
  if (T* found = Find<T>()) {
    return *found;
  }
  if constexpr (std::is_default_constructible_v<T>) {
    return Provide<T>(std::make_shared<T>());
  } else {
    ThrowNotProvided(typeid(T));
  }
}

}  // namespace engine
