// Lets a monkey play the whole game at random, from the intro, headless, and prints a report. It
// is a program apart from trekko-playtest so that the timed and measured runs of the game carry no
// server of the maker's services.

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "engine/core/Maths.h"
#include "monkey/MonkeyRun.h"
#include "playtest/ToolLaunch.h"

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

bool Run(const ToolLaunch& launch, const std::vector<std::string>& arguments) {
  Options options;
  CommandLine commandLine;
  Offer(options, commandLine);
  if (!launch.Read(commandLine, arguments, options.launch)) {
    return true;
  }
  // Unless told otherwise it plays a fresh install.
  launch.Prepare(options.launch.app);
  return RunMonkey(options.monkey, options.launch, options.shots);
}

}  // namespace

int main(int count, char** arguments) {
  return ToolLaunch::Main("trekko-monkey", {arguments + 1, arguments + count}, Run);
}
