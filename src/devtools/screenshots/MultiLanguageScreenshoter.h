#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "devtools/screenshots/Screenshoter.h"

namespace Kelvora::ScreenshotsService {

/// Captures the screen in every language, and offers the pictures to the share sheet as one ZIP
/// archive. The interface stays in the last language.
class MultiLanguageScreenshoter : public Screenshoter {
 public:
  static void Describe(Schema<MultiLanguageScreenshoter>& schema);

 protected:
  Task<> CreateScreenshots() override;

  /// Between the change of language and the capture.
  virtual Task<> OnBeforeCaptureScreen() = 0;

 private:
  Task<> WriteArchive(std::filesystem::path file, std::vector<std::string> languages);

  std::string _albumPrefix = "Screenshots";
};

/// For a screen whose texts follow the language by themselves.
class LocalizationScreenshoter : public MultiLanguageScreenshoter {
 public:
  static void Describe(Schema<LocalizationScreenshoter>& schema);

  std::string ConsoleName() const override { return _consoleName; }

 protected:
  Task<> OnBeforeCaptureScreen() override;

 private:
  std::string _consoleName = "Generate Localization Screenshots";
};

/// For a screen that reads the language once. Its object must be kept across scenes.
class SceneReloadScreenshoter : public MultiLanguageScreenshoter {
 public:
  static void Describe(Schema<SceneReloadScreenshoter>& schema);

  std::string ConsoleName() const override { return _consoleName; }

 protected:
  Task<> OnBeforeCaptureScreen() override;
  virtual Task<> ActionBeforeLoadScene() { return {}; }

 private:
  std::string _consoleName = "Generate Localization Screenshots With Scene Reload";

  /// Seconds.
  float _delayAfterLoad = 1;
};

}  // namespace Kelvora::ScreenshotsService
