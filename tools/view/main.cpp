/*
 * Parses the command line into a `Request`, then carries it out in an app with an offscreen
 * display and writes the pictures to one PNG. Parsing only records what to do: the script's steps
 * wait in the request until `Fulfil` has set up the app and shown the content. Exceptions end in
 * `main` as one line on the error stream and a failing exit code, which errors counted by the
 * viewer bring about too.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AllTypes.h"
#include "app/CommandLine.h"
#include "app/ContentFolders.h"
#include "app/LaunchOptions.h"
#include "app/StartupHooks.h"
#include "engine/graphics/PictureFormats.h"
#include "platform/desktop/display/OffscreenDisplay.h"
#include "view/Script.h"

namespace {

constexpr const char* kUsage = R"(Usage: trekko-view CONTENT... [OPTION]...

Shows content without a window and saves a picture of it. CONTENT is a scene's name, or the address
of a template, a skeleton or a sprite; "chunk?world=ocean" passes arguments. Without a camera of its
own it is framed to fit. Steps are taken in the order given. Any error in the log fails the run.

)";

/// A data folder for one run, so that each starts as a fresh installation.
class ScratchFolder {
 public:
  // `mkdtemp` replaces the six X in place, so `_path` holds the real name afterwards.
  ScratchFolder() : _path(std::filesystem::temp_directory_path() / "trekko-view-XXXXXX") {
    if (mkdtemp(_path.data()) == nullptr) {
      throw std::runtime_error("Cannot make " + _path);
    }
  }
  // A copy would delete the folder as well, perhaps while the other still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // Picks the overload that reports failure instead of throwing, as an exception leaving a
    // destructor ends the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

struct Request {
  LaunchOptions launch;
  std::string scene;
  std::vector<std::string> addresses;
  view::Script script;
  std::string out = "build/view.png";
};

bool Fulfil(const Request& request) {
  // Declared before the app, so it is destroyed after it and the folder outlasts whatever the app
  // writes there.
  const ScratchFolder scratch;
  engine::AppOptions options = request.launch.app;
  options.dataFolder = options.dataFolder.empty() ? scratch.Path() : options.dataFolder;
  options.contentFolders = ContentFolders();
  options.lockstep = true;
  AddAllTypes();
  const engine::App app(options);
  platform::InstallDesktopDevice(request.launch.device);
  platform::OffscreenDisplay::Install();
  RunStartupHooks();

  view::Viewer viewer;
  // Comes before the addresses wherever `--scene` stood on the command line.
  if (!request.scene.empty()) {
    viewer.ShowScene(request.scene);
  }
  for (const std::string& address : request.addresses) {
    viewer.Show(address);
  }
  request.script.Run(viewer);
  engine::WritePng(viewer.ContactSheet(), request.out);
  fmt::print("{}: {} draw calls, {} errors\n", request.out, viewer.DrawCalls(),
             viewer.ErrorCount());
  return viewer.ErrorCount() == 0;
}

bool Run(const std::vector<std::string>& arguments) {
  // Declared before the command line, whose handlers write into it by reference.
  Request request;
  CommandLine commandLine;
  commandLine.Option("--out", "FILE", "the PNG to write (build/view.png)",
                     [&](const std::string& file) { request.out = file; });
  commandLine.Option("--scene", "ADDRESS", "load a scene by its address first",
                     [&](const std::string& address) { request.scene = address; });
  request.script.OfferIn(commandLine);
  request.launch.OfferIn(commandLine);
  request.addresses = commandLine.Parse(arguments);
  // Asked before the check for content, so that `--help` works alone.
  if (request.launch.help) {
    fmt::print("{}{}", kUsage, commandLine.Help());
    return true;
  }
  if (request.scene.empty() && request.addresses.empty()) {
    throw std::invalid_argument("Name the content to show; --help tells how");
  }
  return Fulfil(request);
}

}  // namespace

int main(int count, char** arguments) {
  try {
    return Run({arguments + 1, arguments + count}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "trekko-view: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
