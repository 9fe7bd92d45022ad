/*
 * Plays the game from the command line, either one level or a tour of all, and prints a report as
 * JSON. Run fills the options from the arguments and settles how the app is set up; Play then
 * creates the app, its display and a bench, and starts the playthrough. The frames that the player
 * runs go through the bench, which also gets each moment reached. The exit status tells whether
 * the play got to its end without errors.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "app/AllTypes.h"
#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "engine/core/Enum.h"
#include "engine/core/Letters.h"
#include "platform/desktop/display/OffscreenDisplay.h"
#include "platform/desktop/display/Window.h"
#include "platform/desktop/sound/DesktopSound.h"
#include "playtest/Bench.h"
#include "playtest/Playthrough.h"
#include "playtest/ToolLaunch.h"
#include "playtest/Tour.h"
#include "services/progress/Variables.h"

namespace {

constexpr int kLastLevel = PlayOptions::kLevelsInWorld - 1;
constexpr int kLastVehicle = Variables::CarJump.size() - 1;
// UpTo passes this bound as a float, which holds whole numbers exactly up to 16,777,216.
constexpr int kLastSeed = 10'000'000;

struct Options {
  LaunchOptions launch;
  PlayOptions play;
  std::string shots;
  bool window = false;
  bool tour = false;
};

template <class E>
E Member(const std::string& text) {
  for (const E value : EnumValues<E>()) {
    // Case does not matter, so both "forest" and "FOREST" choose Forest.
    if (LowerCase(EnumName(value)) == LowerCase(text)) {
      return value;
    }
  }
  throw std::invalid_argument(fmt::format("\"{}\" is none of its choices", text));
}

int UpTo(const std::string& text, int highest) {
  return RoundToInt(CommandLine::Number(text, 0, static_cast<float>(highest)));
}

// The callbacks keep references into `options`, so it must outlive the parsing of the command
// line.
void Offer(Options& options, CommandLine& commandLine) {
  PlayOptions& play = options.play;
  commandLine.Option("--world", "NAME", "Forest, Candy, Ocean, Halloween, Christmas or Space",
                     [&](const auto& text) { play.world = Member<PackType>(text); });
  commandLine.Option("--level", "N", fmt::format("0 to {} (0)", kLastLevel),
                     [&](const auto& text) { play.level = UpTo(text, kLastLevel); });
  commandLine.Option("--vehicle", "N", fmt::format("0 to {} (0)", kLastVehicle),
                     [&](const auto& text) { play.vehicle = UpTo(text, kLastVehicle); });
  commandLine.Option("--style", "NAME", "idle, gas or mash (gas)",
                     [&](const auto& text) { play.style = Member<DriveStyle>(text); });
  commandLine.Option("--seed", "N", "decides the track and the touches (1)",
                     [&](const auto& text) { play.seed = UpTo(text, kLastSeed); });
  commandLine.Option("--shots", "DIR", "saves a picture every five seconds and at each phase",
                     [&](const auto& text) { options.shots = text; });
  commandLine.Flag("--window", "plays in a real window, in real time", options.window);
  commandLine.Flag("--tour", "plays all levels, and reports what is held after the first and last",
                   options.tour);
  options.launch.OfferIn(commandLine);
}

/// Gives the window's way to run a frame, if there is to be one.
std::function<void()> InstallDisplay(const Options& options) {
  // The empty function tells the caller that no window runs the frames.
  if (!options.window) {
    platform::OffscreenDisplay::Install();
    return {};
  }
  platform::Window& window = platform::Window::Open("trekko-playtest");
  platform::DesktopSound::Install();
  return [&window] { window.RunFrame(); };
}

bool Play(const Options& options) {
  // The types are added before the app is made, and the app before its device, display and bench.
  // As locals, the bench is destroyed before the app.
  AddAllTypes();
  const App app(options.launch.app);
  platform::InstallDesktopDevice(options.launch.device);

  Bench bench(options.shots, InstallDisplay(options));
  const auto runFrame = [&bench] { bench.RunFrame(); };
  // Set only after the whole play, so an exception leaves it false for the report.
  bool finished = false;
  try {
    if (options.tour) {
      const auto mark = [&bench](const std::string& moment) { bench.Mark(moment); };
      fmt::print("{}\n", PlayTour(runFrame, options.play, mark).ToText());
    } else {
      Playthrough playthrough(runFrame, options.play);
      playthrough.Reached.Subscribe(&bench, &Bench::Mark);
      playthrough.Play();
    }
    finished = true;
  } catch (const std::exception& error) {
    // Caught here and not left to ToolLaunch::Main, because the bench is still alive to take a
    // last picture and the report is printed even after a failure.
    fmt::print(stderr, "trekko-playtest: {}\n", error.what());
    bench.Shoot("stuck");
  }
  fmt::print("{}\n", bench.Report(finished).ToText());
  // A play that reached its end still fails if the bench counted errors.
  return finished && bench.Errors() == 0;
}

bool Run(const ToolLaunch& launch, const std::vector<std::string>& arguments) {
  Options options;
  CommandLine commandLine;
  Offer(options, commandLine);
  if (!launch.Read(commandLine, arguments, options.launch)) {
    // Having printed the help counts as success, so the program exits with 0.
    return true;
  }
  // Unless told otherwise it plays a fresh install, and never asks the maker's servers.
  AppOptions& app = options.launch.app;
  // This comes after the arguments are read, because a data folder given there must be kept.
  launch.Prepare(app);
  // Without an origin for the services the device is always offline; with one, it is offline only
  // if that was asked for.
  options.launch.device.offline |= options.launch.device.servicesOrigin.empty();
  // One seed serves both the app and the player's touches, so a run can be repeated with the same
  // number.
  app.seed = options.play.seed;
  // A real window runs in real time, so lockstep is for offscreen runs only.
  app.lockstep = !options.window;
  app.printedLevel = LogLevel::Warning;

  return Play(options);
}

}  // namespace

int main(int count, char** arguments) {
  // The first argument is the program's own name and is left out.
  return ToolLaunch::Main("trekko-playtest", {arguments + 1, arguments + count}, Run);
}
