/*
 * Wraps a tool's main: it owns a temporary data folder, hands itself to the tool's run function
 * and turns the result or an exception into an exit status. The run function is expected to call
 * Read first and Prepare after it.
 */
#include "playtest/ToolLaunch.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "app/CommandLine.h"
#include "app/ContentFolders.h"
#include "platform/desktop/Heap.h"

int ToolLaunch::Main(std::string program, std::vector<std::string> arguments, const Run& run) {
  platform::KeepHeapSmall();
  try {
    // Made inside the try block, so its folder is removed before an error is printed. It gets a
    // copy of the name, which the handler still needs.
    const ToolLaunch launch(program);
    return run(launch, arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    return EXIT_FAILURE;
  }
}

ToolLaunch::ToolLaunch(std::string program)
    : _program(std::move(program)),
      _dataFolder(std::filesystem::temp_directory_path() /
                  fmt::format("{}-{}", _program, getpid())) {}

ToolLaunch::~ToolLaunch() {
  std::error_code ignored;
  std::filesystem::remove_all(_dataFolder, ignored);
}

bool ToolLaunch::Read(const CommandLine& commandLine, const std::vector<std::string>& arguments,
                      const LaunchOptions& launch) const {
  // Only the first unknown argument is named.
  if (const std::vector<std::string> others = commandLine.Parse(arguments); !others.empty()) {
    throw std::invalid_argument(fmt::format("\"{}\" is no option; --help lists them", others[0]));
  }
  if (launch.help) {
    fmt::print("Usage: {} [OPTION]...\n\n{}", _program, commandLine.Help());
    return false;
  }
  return true;
}

void ToolLaunch::Prepare(engine::AppOptions& app) const {
  // A folder given by the user is kept: the destructor removes only this object's own.
  if (app.dataFolder.empty()) {
    app.dataFolder = _dataFolder.string();
  }
  app.contentFolders = ContentFolders();
}
