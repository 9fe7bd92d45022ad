/*
 * Turns the command line into options, builds the app and its device from them, and runs the
 * window on the first scene. Control goes from main to Run, which stops after the help text or
 * hands the options to Play. Failures travel up as exceptions to main, which prints them and
 * returns a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AllTypes.h"
#include "app/CommandLine.h"
#include "app/ContentFolders.h"
#include "app/LaunchOptions.h"
#include "app/StartupHooks.h"
#include "engine/content/Assets.h"
#include "engine/content/Scenes.h"
#include "engine/content/Template.h"
#include "platform/Product.h"
#include "platform/desktop/Heap.h"
#include "platform/desktop/display/Window.h"
#include "platform/desktop/sound/DesktopSound.h"

namespace {

/// Only the two scenes that a build can begin with carry the bootstrapper, and all others need it.
void BootFor(const std::string& firstScene) {
  if (firstScene != "IntroScene" && firstScene != "Debug") {
    engine::Instantiate(*engine::Assets::Load<engine::Template>("shell/bootstrapper"));
  }
}

void Play(LaunchOptions options, const std::string& scene) {
  // Only an unset folder gets the default, so `--data-dir` wins.
  if (options.app.dataFolder.empty()) {
    options.app.dataFolder = platform::DeviceOptions::DefaultDataFolder();
  }
  options.app.contentFolders = ContentFolders();
  options.app.seed = std::random_device()();

  // The types are listed before any content is loaded, since content refers to them by name.
  AddAllTypes();
  // It lives in this stack frame, so App::Get finds it in all the steps below, and it goes only
  // after the window has stopped running.
  const engine::App app(options.app);
  platform::InstallDesktopDevice(options.device);
  RunStartupHooks();
  // A wrong name fails before a window flashes up. The scene wakes in the first frame.
  engine::Scenes::Load(scene);
  platform::Window& window = platform::Window::Open(engine::App::Get<platform::Product>().name);
  engine::App::Get<platform::AndroidRecord>().MovedToBackground.Subscribe(
      &window, &platform::Window::Minimise);
  platform::DesktopSound::Install();
  BootFor(scene);
  window.Run();
}

void Run(const std::vector<std::string>& arguments) {
  // Starts from the values of this machine, which the options then overwrite one by one.
  LaunchOptions options{.device = platform::DeviceOptions::OfThisMachine()};
  std::string scene = "IntroScene";
  CommandLine commandLine;
  commandLine.Option("--scene", "NAME", "the first scene (IntroScene)",
                     [&](const std::string& name) { scene = name; });
  options.OfferIn(commandLine);

  // Only the first unknown argument is reported. This check comes before the one for help, so an
  // unknown argument fails even next to `--help`.
  if (const std::vector<std::string> others = commandLine.Parse(arguments); !others.empty()) {
    throw std::invalid_argument(fmt::format("\"{}\" is no option; --help lists them", others[0]));
  }
  if (options.help) {
    fmt::print("Usage: trekko [OPTION]...\n\n{}", commandLine.Help());
    fmt::print("\nThe mouse is a finger, and Escape is the back key.\n");
    return;
  }
  Play(options, scene);
}

}  // namespace

int main(int count, char** arguments) {
  platform::KeepHeapSmall();
  try {
    // Skips the program's own name: a count of 3 passes on two arguments.
    Run({arguments + 1, arguments + count});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "trekko: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
