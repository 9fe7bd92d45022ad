/*
 * Captures the screen once per language, packs the pictures into one ZIP in the temporary cache
 * and hands it to Android for sharing. CreateScreenshots drives the run, and WriteArchive loops
 * over the languages: switch, wait in OnBeforeCaptureScreen, capture. The subclasses differ in
 * that wait: one lets a few frames pass, the other reloads the scene.
 */
#include "devtools/screenshots/MultiLanguageScreenshoter.h"

#include <fmt/chrono.h>

#include "engine/content/Scenes.h"
#include "engine/content/Schema.h"
#include "engine/core/Workers.h"
#include "engine/localization/Localization.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Zip.h"
#include "platform/android/AndroidBridge.h"

namespace Kelvora::ScreenshotsService {
namespace {

// In the scene "Menu" the default prefix gives "Screenshots_Menu_" and then the time in UTC, to
// the second.
std::string ArchiveName(const std::string& prefix) {
  const std::tm now = fmt::gmtime(static_cast<std::time_t>(Time::UnixSeconds()));
  return fmt::format("{}_{}_{:%Y_%m_%d__%H_%M_%S}.zip", prefix, Scenes::ActiveName(), now);
}

// Logs its own failure, as the archive is already written and stays where it is.
void Share(const Files::Path& file) {
  try {
    App::Get<platform::AndroidBridge>()
        .Class("com.kelvora.util.screenshotsharer.NativeShare")
        .Call("ShareFile", {file.string()});
  } catch (const std::exception& error) {
    Log::Error("Error while trying to share the file on Android: {}", error.what());
  }
}

}  // namespace

void MultiLanguageScreenshoter::Describe(Schema<MultiLanguageScreenshoter>& schema) {
  schema.Base<Screenshoter>();
  schema.Field("_albumPrefix", &MultiLanguageScreenshoter::_albumPrefix);
}

Task<> MultiLanguageScreenshoter::CreateScreenshots() {
  // The base lets the screen settle first.
  co_await Screenshoter::CreateScreenshots();
  const std::vector<std::string> languages = Localization::Languages();
  if (languages.empty()) {
    Log::Warning("No languages found for screenshotting.");
    co_return;
  }
  const std::string name = ArchiveName(_albumPrefix);
  const Files::Path file = Files::Inside(AppFolders::TemporaryCache() / "shared", name);
  Log::Info("Archive will be saved to a temporary path for sharing: {}", file.string());
  Log::Info("Creating archive '{0}' with {1} screenshots...", name, languages.size());
  try {
    co_await WriteArchive(file, languages);
    Log::Info("Archive successfully created: {}", file.string());
    Share(file);
  } catch (const std::exception& error) {
    Log::Error("An error occurred during archive creation or sharing: {}", error.what());
  }
}

// Holds every picture in memory until the last language is done, and only then writes the file. A
// language whose capture comes back empty is logged and left out, so the archive may hold fewer
// pictures than there are languages.
Task<> MultiLanguageScreenshoter::WriteArchive(std::filesystem::path file,
                                               std::vector<std::string> languages) {
  std::vector<ZipEntry> entries;
  for (const std::string& language : languages) {
    Localization::SetCurrentLanguage(language);
    // Must finish before the capture, or the picture could still show the previous language.
    co_await OnBeforeCaptureScreen();
    std::string picture = co_await CapturePng();
    if (picture.empty()) {
      Log::Error("Failed to create screenshot for language '{}'.", language);
      continue;
    }
    entries.push_back({.name = language + ".png", .bytes = std::move(picture)});
    Log::Info("Screenshot '{}' added to archive.", entries.back().name);
  }
  // Packing and writing run on a worker, which gets its own copy of the path and takes over the
  // pictures.
  co_await Workers::Run(
      [file, entries = std::move(entries)] { Files::Write(file, Zip::Pack(entries)); });
}

void LocalizationScreenshoter::Describe(Schema<LocalizationScreenshoter>& schema) {
  schema.Base<MultiLanguageScreenshoter>();
  schema.Field("_consoleName", &LocalizationScreenshoter::_consoleName);
}

// Waits for the end of this frame and then for the end of the next, so that texts changed by the
// switch can be laid out and drawn.
Task<> LocalizationScreenshoter::OnBeforeCaptureScreen() {
  const CancellationToken token = DestroyToken();
  co_await Yield(Phase::EndOfFrame, token);
  co_await NextFrame(token);
  co_await Yield(Phase::EndOfFrame, token);
}

void SceneReloadScreenshoter::Describe(Schema<SceneReloadScreenshoter>& schema) {
  schema.Base<MultiLanguageScreenshoter>();
  schema.Field("_consoleName", &SceneReloadScreenshoter::_consoleName);
  schema.Field("_delayAfterLoad", &SceneReloadScreenshoter::_delayAfterLoad);
}

// Loads the active scene again, so that its objects start afresh in the new language. The hook
// runs first, while the old scene is still there, and the delay gives the new one time to build
// up.
Task<> SceneReloadScreenshoter::OnBeforeCaptureScreen() {
  const CancellationToken token = DestroyToken();
  co_await ActionBeforeLoadScene();
  co_await Scenes::LoadAsync(Scenes::ActiveName());
  co_await Delay(_delayAfterLoad, token);
  co_await Yield(Phase::EndOfFrame, token);
}

}  // namespace Kelvora::ScreenshotsService
