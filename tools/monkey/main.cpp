// Lets a monkey play the whole game at random, from the intro, headless, and prints a report. It
// is a program apart from trekko-playtest so that the timed and measured runs of the game carry no
// server of the maker's services.

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentFolders.h"
#include "app/LaunchOptions.h"
#include "engine/core/Maths.h"
#include "monkey/MonkeyRun.h"
#include "platform/desktop/Heap.h"
#include "playtest/ScratchFolder.h"

namespace {

constexpr float kLastSeed = 10'000'000;

struct Options {
  LaunchOptions launch;
  MonkeyOptions monkey;
  std::string shots;
};

void Offer(Options& options, CommandLine& commandLine) {
  commandLine.Option(
      "--seed", "N", "decides the touches and which replies are lost (1)", [&](const auto& text) {
        options.launch.app.seed = engine::RoundToInt(CommandLine::Number(text, 0, kLastSeed));
      });
  commandLine.Option("--shots", "DIR", "a failure leaves a picture there",
                     [&](const auto& text) { options.shots = text; });
  options.monkey.OfferIn(commandLine);
  options.launch.OfferIn(commandLine);
}

bool Run(const std::vector<std::string>& arguments) {
  Options options;
  CommandLine commandLine;
  Offer(options, commandLine);
  if (const std::vector<std::string> others = commandLine.Parse(arguments); !others.empty()) {
    throw std::invalid_argument(fmt::format("\"{}\" is no option; --help lists them", others[0]));
  }
  if (options.launch.help) {
    fmt::print("Usage: trekko-monkey [OPTION]...\n\n{}", commandLine.Help());
    return true;
  }
  // Unless told otherwise it plays a fresh install.
  const ScratchFolder scratch("trekko-monkey");
  if (options.launch.app.dataFolder.empty()) {
    options.launch.app.dataFolder = scratch.Path();
  }
  options.launch.app.contentFolders = ContentFolders();
  return RunMonkey(options.monkey, options.launch, options.shots);
}

}  // namespace

int main(int count, char** arguments) {
  platform::KeepHeapSmall();
  try {
    return Run({arguments + 1, arguments + count}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "trekko-monkey: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
