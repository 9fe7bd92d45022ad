/*
 * Gives the screenshot tools a console action, a settling wait, and a capture that leaves out the
 * developer's controls. CapturePng makes the bytes, and TakeScreenshot writes them to a file.
 */
#include "devtools/screenshots/Screenshoter.h"

#include "engine/console/ConsoleActions.h"
#include "engine/content/Schema.h"
#include "engine/core/Workers.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/Stage.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"

namespace Kelvora::ScreenshotsService {
namespace {

constexpr float kSettleSeconds = 1;

// An object that is already inactive is left alone, since the last step would otherwise switch it
// on. Nothing waits between hiding and showing, so no frame goes by without it.
Bitmap CaptureWithout(const Ref<GameObject>& object) {
  if (!object || !object->IsActiveSelf()) {
    return Stage::Capture();
  }
  object->SetActive(false);
  Bitmap screen = Stage::Capture();
  object->SetActive(true);
  return screen;
}

}  // namespace

void Screenshoter::Describe(Schema<Screenshoter>& schema) {
  schema.Field("_leftOut", &Screenshoter::_leftOut);
  schema.Action("CreateScreenshotsInEditor", &Screenshoter::CreateScreenshotsInEditor);
}

void Screenshoter::WhenStarted() {
  ConsoleActions::Add(this, ConsoleName(), [this] { CreateScreenshotsInEditor(); });
}

Task<> Screenshoter::CreateScreenshots() {
  co_await NextFrame(DestroyToken());
  co_await Delay(kSettleSeconds, DestroyToken());
}

// Subfolders "en" and "menu" with the name "title" give "Screenshots/en/menu/title.png". An empty
// picture throws, so no empty file is written.
Task<> Screenshoter::TakeScreenshot(std::vector<std::string> subfolders, std::string name) {
  Files::Path relative;
  for (const std::string& subfolder : subfolders) {
    relative /= subfolder;
  }
  relative /= name + ".png";
  const Files::Path file =
      Files::Inside(AppFolders::PersistentData() / "Screenshots", relative.string());
  Log::Info("TakeScreenshot: {}", file.string());

  co_await Yield(Phase::EndOfFrame, DestroyToken());
  std::string picture = co_await CapturePng();
  if (picture.empty()) {
    throw FileError("There is no screen to capture for " + file.string());
  }
  co_await Files::WriteAsync(file, std::move(picture));
}

// The screen is captured during the call itself, so callers must first wait for the right moment;
// only the encoding goes to a worker.
Task<std::string> Screenshoter::CapturePng() {
  const auto encode = [screen = CaptureWithout(_leftOut)] {
    return screen.IsEmpty() ? std::string() : EncodePng(screen);
  };
  return WithCancellation(RunOnWorker(encode), DestroyToken());
}

}  // namespace Kelvora::ScreenshotsService
