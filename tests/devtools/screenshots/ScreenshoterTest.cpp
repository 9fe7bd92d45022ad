/*
 * Runs the screenshot tools, which go through the enabled languages, take a picture in each and
 * share them all as one zip archive. The tests start a tool from the console, by touch or
 * directly, and unpack the shared file. Failures are provoked by blocking the folder, breaking the
 * share call or replacing the display, and are then read from the log. The last test saves a
 * single screenshot without an archive.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "../OpenLauncher.h"
#include "devtools/screenshots/Screenshoter.h"
#include "engine/console/ConsoleActions.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/localization/Localization.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Zip.h"

namespace {

const std::string kPlainTool = "Generate Localization Screenshots";
// This is also the size of the pictures, whose width of 480 and height of 270 are checked below.
const AppOptions kSmallScreen{.screen = {.size = {480, 270}}};

// Sets each language on or off, so a later call fully replaces the choice of an earlier one.
void KeepLanguages(const std::set<std::string>& kept) {
  for (const std::string& language : Localization::Languages()) {
    Localization::SetLanguageEnabled(language, kept.contains(language));
  }
}

void OpenMenu(TestApp& app) {
  OpenLauncher(app);
  app.Tap("Menu");
  ASSERT_TRUE(Reaches(app, "MainMenu"));
}

/// Starts a tool from the console, and gives the path that it shares.
std::string RunTool(TestApp& app, const std::string& title) {
  TapWhenFree(app, "ConsoleTab");
  TapWhenFree(app, title);
  // A reference to the live record, so the wait below sees the file as soon as it is shared.
  const auto& shared = App::Get<platform::AndroidRecord>().sharedFiles;
  EXPECT_TRUE(app.AdvanceUntil([&] { return !shared.empty(); }, 30));
  // This is the first file shared since the app started, so a second run in the same test would
  // get the old path again.
  return shared.at(0);
}

TEST(Screenshoter, SharesAValidArchiveWithOnePictureOfEachLanguage) {
  TestApp app(kSmallScreen);
  OpenMenu(app);
  const std::string file = RunTool(app, kPlainTool);

  EXPECT_THAT(
      file, testing::ContainsRegex("/shared/Screenshots_MainMenu_[0-9]{4}_.._..__.._.._..\\.zip$"));
  // A check by another program than the engine's own Zip, so the test needs unzip on the machine.
  EXPECT_EQ(std::system(("unzip -tqq '" + file + "'").c_str()), 0);
  const std::vector<std::string> languages = Localization::Languages();
  const std::vector<ZipEntry> entries = Zip::Unpack(Files::Read(file));
  ASSERT_EQ(entries.size(), languages.size());
  for (size_t index = 0; index < entries.size(); ++index) {
    // The pictures lie in the archive in the order of the languages.
    EXPECT_EQ(entries[index].name, languages[index] + ".png");
    EXPECT_EQ(DecodePicture(entries[index].bytes).Width(), 480);
  }
  // The tool does not go back to the language it began with.
  EXPECT_EQ(Localization::CurrentLanguage(), languages.back());
}

TEST(Screenshoter, TheOtherToolLoadsTheSceneAfreshInEachLanguage) {
  TestApp app(kSmallScreen);
  OpenMenu(app);
  KeepLanguages({"English", "German"});
  std::vector<std::string> loads;
  // Subscribes after the menu has opened, so only the tool's own loads are counted. The code noted
  // with each shows that the language changes before the scene is loaded.
  Scenes::Loaded().Subscribe(App::Current(), [&](Scene& scene, LoadMode) {
    loads.push_back(scene.Name() + " " + Localization::CurrentLanguageCode());
  });
  const std::string file = RunTool(app, kPlainTool + " With Scene Reload");
  EXPECT_THAT(loads, testing::ElementsAre("MainMenu en", "MainMenu de"));
  EXPECT_EQ(Zip::Unpack(Files::Read(file)).size(), 2);
}

TEST(Screenshoter, FailuresToWriteAndToShareAreLogged) {
  TestApp app(kSmallScreen);
  OpenLauncher(app);
  KeepLanguages({"English"});
  const auto errorsOfRun = [&] {
    ConsoleActions::Run(kPlainTool);
    app.Advance(2);
    return app.TakeErrors();
  };
  const Files::Path folder = AppFolders::TemporaryCache() / "shared";
  // A file under the folder's name keeps the folder from being created, so writing the archive
  // fails.
  Files::Write(folder, "a file in the folder's place");
  EXPECT_THAT(errorsOfRun(), testing::ElementsAre(testing::HasSubstr("during archive creation")));

  Files::Delete(folder);
  // The folder can be made again now, and only the handing over to other apps fails.
  App::Get<platform::AndroidProfile>().broken.insert("ShareFile");
  EXPECT_THAT(errorsOfRun(), testing::ElementsAre(testing::HasSubstr("trying to share")));
  // The archive of the failed share stays on the disk. The first run left none.
  EXPECT_EQ(Files::List(folder, ".zip").size(), 1);
}

/// Draws like the screen it wraps, but captures nothing while the game speaks German.
class NoGermanDisplay : public Display {
 public:
  // Keeps only a reference, so the wrapped display has to outlive this one.
  explicit NoGermanDisplay(Display& screen) : _screen(screen) {}

  bool IsLive() const override { return false; }
  // An empty bitmap stands for a failed capture. The language is asked at each call, so the other
  // languages still get their pictures.
  Bitmap Capture(const DrawList& frame) override {
    return Localization::CurrentLanguage() == "German" ? Bitmap() : _screen.Capture(frame);
  }

 private:
  Display& _screen;
};

TEST(Screenshoter, ALanguageWithoutAPictureIsLeftOutAndNoLanguageMakesNoArchive) {
  TestApp app(kSmallScreen);
  OpenLauncher(app);
  KeepLanguages({"English", "German", "French"});
  // The current display is looked up before Provide replaces it, so the wrapper gets the real one
  // and not itself.
  App::Provide<Display>(std::make_shared<NoGermanDisplay>(*App::Find<Display>()));
  const std::string file = RunTool(app, kPlainTool);
  std::vector<std::string> names;
  for (const ZipEntry& entry : Zip::Unpack(Files::Read(file))) {
    names.push_back(entry.name);
  }
  EXPECT_THAT(names, testing::ElementsAre("English.png", "French.png"));
  // The gap is logged once, with the language's name, and does not stop the languages after it.
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("language 'German'")));

  KeepLanguages({});
  ConsoleActions::Run(kPlainTool);
  app.Advance(2);
  EXPECT_TRUE(app.Logged("No languages found for screenshotting."));
  // The one file is from the run before, so the run without languages has shared nothing.
  EXPECT_EQ(App::Get<platform::AndroidRecord>().sharedFiles.size(), 1);
}

// Makes the inherited TakeScreenshot callable from the test, and gives the tool a console name.
class SingleShot : public Kelvora::ScreenshotsService::Screenshoter {
 public:
  using Screenshoter::TakeScreenshot;
  std::string ConsoleName() const override { return "Single"; }
};

TEST(Screenshoter, ASingleScreenshotGoesIntoItsSubfolders) {
  TestApp app(kSmallScreen);
  const Ref<SingleShot> tool = GameObject::Create("Tool")->Add<SingleShot>();
  // Each text of the list becomes a folder within the one before it, and the name gets the ending
  // .png.
  app.Await(tool->TakeScreenshot(std::vector<std::string>{"store", "de"}, "menu"));
  EXPECT_EQ(ReadPicture(AppFolders::PersistentData() / "Screenshots/store/de/menu.png").Height(),
            270);
}

}  // namespace
