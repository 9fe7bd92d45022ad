#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"

namespace Kelvora::ScreenshotsService {

/// The base of the tools that take screenshots. Each is an action of the debug console.
class Screenshoter : public Component {
 public:
  static void Describe(Schema<Screenshoter>& schema);

  /// The title of its action.
  virtual std::string ConsoleName() const = 0;

 protected:
  void WhenStarted() override;

  /// Gives the screen a moment to come to rest.
  virtual Task<> CreateScreenshots();

  /// For a tool that keeps albums of its own.
  virtual Task<> TakeScreenshot(std::string /*album*/, std::string /*name*/) { return {}; }

  /// Writes "Screenshots/SUBFOLDERS/NAME.png" below the persistent data.
  Task<> TakeScreenshot(std::vector<std::string> subfolders, std::string name);

  /// The screen as a PNG file's bytes; empty when the device cannot capture it.
  Task<std::string> CapturePng();

 private:
  void CreateScreenshotsInEditor() { CreateScreenshots(); }

  /// The developer's own controls, which no picture should show. May be empty.
  Ref<GameObject> _leftOut;
};

}  // namespace Kelvora::ScreenshotsService
