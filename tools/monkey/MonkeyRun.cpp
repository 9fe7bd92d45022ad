/*
 * Plays the app headless with a random monkey and reports whether it got through without an
 * exception. `RunMonkey` starts a loopback server, completes the launch options, creates the app
 * with its device and offscreen display, and hands the monkey a function that runs one frame. The
 * monkey drives everything through that function, so the app, the journal and the drawing advance
 * only when it asks. The seed goes to the app, the monkey and the server's lost replies alike.
 */
#include "monkey/MonkeyRun.h"

#include <chrono>
#include <filesystem>

#include "app/AllTypes.h"
#include "app/CommandLine.h"
#include "engine/content/Scenes.h"
#include "engine/core/Enum.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/Stage.h"
#include "engine/net/Network.h"
#include "monkey/Monkey.h"
#include "monkey/ProgressJournal.h"
#include "platform/desktop/display/OffscreenDisplay.h"
#include "services/LoopbackServer.h"
#include "services/MakerServices.h"
#include "services/progress/Variables.h"

namespace {

using namespace std::chrono_literals;

constexpr float kFrameSeconds = 1.0F / 60;
constexpr float kMostMinutes = 6000;
/// Composing is the costliest part of a frame, and changes nothing.
constexpr int kFramesPerComposing = 20;
constexpr Time::WallClock kLaunchTime = std::chrono::sys_days(2026y / 3 / 14) + 9h;
constexpr double kShareOfRepliesLost = 0.1;

/// The maker's services, behind a connection that breaks. The same requests always fail alike.
servers::RouteTable UnreliableServices(std::uint64_t seed) {
  // The handler owns its route table and a count of requests by path. It is mutable because each
  // request raises a count.
  const auto answer = [seed,
                       routes = servers::MakerServices(servers::ServiceFolders::BesideProgram()),
                       asked = std::map<std::string, int>()](servers::Request request) mutable {
    // The dice are made anew for each request from the seed, the path and how often that path was
    // asked. The third request for a path thus meets the same fate however many requests for other
    // paths came between.
    Dice dice(seed + std::hash<std::string>()(request.path) + ++asked[request.path]);
    if (dice.Chance(kShareOfRepliesLost)) {
      return servers::Reply::Broken();
    }
    const servers::Handler* handler = routes.Find(request);
    return handler != nullptr ? (*handler)(request) : servers::Reply::NotFound();
  };
  servers::RouteTable table;
  table.Prepend("*", answer);
  return table;
}

// Turns a count of frames into whole seconds of game time: 600 frames are 10 seconds.
int Seconds(int frames) {
  return RoundToInt(static_cast<float>(frames) * kFrameSeconds);
}

Json Report(const Monkey& monkey, bool passed) {
  Json scenes = Json::Object();
  for (const auto& [scene, frames] : monkey.Visits()) {
    scenes.Set(scene, Seconds(frames));
  }
  return Json::Object(
      {{"passed", passed}, {"game_seconds", Seconds(monkey.Frames())}, {"scenes", scenes}});
}

void ReportFailure(const Monkey& monkey, const std::exception& error, const std::string& shots) {
  fmt::print(stderr, "trekko-monkey: {} (frame {}, in {}; {} level {})\n", error.what(),
             monkey.Frames(), Scenes::ActiveName(), EnumName(*Variables::CurrentPack),
             *Variables::LevelId);
  // An empty folder name means that no picture is wanted. The seed in the file's name keeps
  // failures of different seeds apart.
  if (!shots.empty()) {
    std::filesystem::create_directories(shots);
    const std::string name = fmt::format("monkey-{}.png", App::Current().Options().seed);
    WritePng(Stage::Capture(), std::filesystem::path(shots) / name);
  }
}

}  // namespace

void MonkeyOptions::OfferIn(CommandLine& commandLine) {
  commandLine.Option("--minutes", "N", "of game time to play (10)", [this](const auto& text) {
    minutes = CommandLine::Number(text, 0, kMostMinutes);
  });
  commandLine.Flag("--journal", "the monkey prints its progress, for tools/kill_test.py", journal);
  commandLine.Flag("--verbose", "the monkey prints the whole log", verbose);
}

bool RunMonkey(const MonkeyOptions& options, LaunchOptions launch, const std::string& shots) {
  // Declared before the app, so it is destroyed after it and can answer for as long as the app
  // lives.
  const servers::LoopbackServer server(UnreliableServices(launch.app.seed));
  // An origin that the caller has set wins over the server above.
  if (launch.device.servicesOrigin.empty()) {
    launch.device.servicesOrigin = server.Origin();
  }
  // Every run starts at the same date and time, so the calendar does not add a difference between
  // two runs with one seed.
  launch.app.startTime = kLaunchTime;
  launch.app.lockstep = !options.journal;
  launch.app.printedLevel = options.verbose ? LogLevel::Info : LogLevel::Error;

  AddAllTypes();
  App app(launch.app);
  platform::InstallDesktopDevice(launch.device);
  platform::OffscreenDisplay::Install();
  App::Get<Network>().frameWaitsFor = [](const std::string& /*url*/) { return true; };

  ProgressJournal journal;
  DrawList picture;
  int frames = 0;
  const auto runFrame = [&] {
    app.Step(kFrameSeconds);
    // The first composing comes at frame 20, then every 20 frames, which is three times per second
    // of game time.
    if (++frames % kFramesPerComposing == 0) {
      Stage::Compose(picture);
    }
    if (options.journal) {
      journal.Note();
    }
  };
  Monkey monkey(runFrame, launch.app.seed);
  bool passed = false;
  try {
    monkey.Play(options.minutes);
    // Reached only when `Play` returns normally. An exception leaves it false, and the failure is
    // reported while the app still exists, since the message and the picture are taken from its
    // current state.
    passed = true;
  } catch (const std::exception& error) {
    ReportFailure(monkey, error, shots);
  }
  fmt::print("{}\n", Report(monkey, passed).ToText());
  return passed;
}
