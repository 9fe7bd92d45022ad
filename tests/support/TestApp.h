#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scripting.h"
#include "engine/core/World.h"
#include "engine/graphics/Bitmap.h"
#include "engine/ui/scripted/ScriptedInput.h"
#include "platform/desktop/DesktopDevice.h"

class TestServices;

/// The real engine with the real content, headless, stepped by hand, in a data folder of its own.
/// An error or exception in the log that the test has not taken fails the test, but for the
/// version check's in a test without services.
class TestApp : public ScriptedInput {
 public:
  static constexpr float kFrame = 1.0F / 60;

  /// Starts with no scene. The folders, the clock and lockstep are filled in.
  explicit TestApp(AppOptions options = {}, platform::DeviceOptions device = {});
  ~TestApp() override;

  /// Quits, and starts again with the same data folder and a later clock.
  void Relaunch(float secondsAway = 60);

  /// Loads a scene of the game, and runs the frame in which it starts.
  void LoadScene(const std::string& name);

  /// Instantiates a template that is written out in the test. It has woken, but not started.
  Ref<GameObject> Spawn(std::string_view yaml);

  void Step(int frames = 1);
  void Advance(float seconds);

  /// False when the condition still does not hold after that much game time.
  [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, float seconds = 10);

  /// Steps until the task is done, and gives its result.
  template <class T>
  T Await(const Task<T>& task, float seconds = 10) {
    if (!AdvanceUntil([&] { return task.IsDone(); }, seconds)) {
      throw TimedOut();
    }
    return task.Result();
  }

  /// Draws the screen offscreen, and saves it as a PNG too when a file is named.
  static Bitmap Screenshot(const std::string& file = {});

  /// Every line since the test began.
  const std::vector<std::string>& LogLines() const { return _lines; }
  bool Logged(std::string_view text) const;
  /// The longest line, which shows whether a long reply was quoted whole.
  size_t LongestLogLine() const;

  /// The errors and exceptions since the last call, which thereby count as expected.
  std::vector<std::string> TakeErrors();

  const std::string& DataFolder() const { return _options.dataFolder; }

  /// The device of the next `Relaunch`.
  platform::DeviceOptions& NextDevice() { return _device; }

  /// The maker's services, which last across relaunches. Until this is first called the app has no
  /// network at all. Include "support/TestServices.h" to use the result.
  TestServices& Services();

 private:
  void RunFrame() override { Step(); }
  void Launch();
  void Record(const LogMessage& message);

  AppOptions _options;
  platform::DeviceOptions _device;
  std::unique_ptr<TestServices> _services;
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
  int _spawned = 0;
  std::unique_ptr<App> _app;
};
