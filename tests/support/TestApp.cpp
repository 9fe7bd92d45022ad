/*
 * Runs the engine for a test and keeps a record of what it logs. The constructor fills in the
 * options and launches the app; a relaunch replaces the app but keeps the options, the recorded
 * lines and the services. Frames pass only through `Step`, on which the other ways of advancing
 * are built. Each log line goes through `Record`, and errors that are still there at the end fail
 * the test in the destructor.
 */
#include "support/TestApp.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/AllTypes.h"
#include "app/ContentFolders.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Scenes.h"
#include "engine/content/Template.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/Stage.h"
#include "engine/net/Network.h"
#include "parents/update/UpdateAppRequestDataService.h"
#include "platform/desktop/display/OffscreenDisplay.h"
#include "support/TestServices.h"

namespace {

using namespace std::chrono_literals;

constexpr Time::WallClock kFirstLaunch = std::chrono::sys_days(2026y / 3 / 14) + 9h;

std::string MakeDataFolder() {
  // `mkdtemp` writes the real name over the X's in this string, so afterwards it is the path
  // itself.
  std::string pattern = std::filesystem::temp_directory_path() / "trekko-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("Cannot make " + pattern);
  }
  return pattern;
}

}  // namespace

TestApp::TestApp(AppOptions options, platform::DeviceOptions device)
    : _options(std::move(options)), _device(std::move(device)) {
  AddAllTypes();
  _options.dataFolder = MakeDataFolder();
  _options.contentFolders = ContentFolders();
  _options.startTime = _options.startTime.value_or(kFirstLaunch);
  _options.lockstep = true;
  if (std::getenv("TREKKO_TEST_LOG") == nullptr) {
    _options.printedLevel = std::nullopt;
  }
  Launch();
}

TestApp::~TestApp() {
  // The app goes first, so that it has finished before its errors are judged and its folder is
  // deleted.
  _app.reset();
  EXPECT_THAT(_errors, testing::IsEmpty()) << "The app logged errors that the test did not take";
  // With an error code `remove_all` reports failure instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  std::filesystem::remove_all(_options.dataFolder, ignored);
}

void TestApp::Relaunch(float secondsAway) {
  const std::chrono::duration<double> away(secondsAway);
  _options.startTime = Time::Utc() + std::chrono::round<std::chrono::milliseconds>(away);
  // Another seed, so that the second run does not repeat the random choices of the first.
  ++_options.seed;
  // Without this the new app would be built while the old one still exists, since an assignment
  // destroys the old one last.
  _app.reset();
  Launch();
}

void TestApp::LoadScene(const std::string& name) {
  Scenes::Load(name);
  Step(2);
}

Ref<GameObject> TestApp::Spawn(std::string_view yaml) {
  // The counter gives each template an address of its own, "spawned1", then "spawned2", so that
  // one never replaces another.
  const std::string address = "spawned" + std::to_string(++_spawned);
  ContentFiles::Define(address, yaml);
  return Instantiate(*Assets::Load<Template>(address));
}

void TestApp::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    _app->Step(kFrame);
  }
}

void TestApp::Advance(float seconds) {
  Step(RoundToInt(seconds / kFrame));
}

bool TestApp::AdvanceUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first step and again after the last: 10 seconds allow 600
  // steps and 601 checks. If it holds at once, no frame runs.
  for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
    if (left == 0) {
      return false;
    }
    Step();
  }
  return true;
}

Bitmap TestApp::Screenshot(const std::string& file) {
  Bitmap picture = Stage::Capture();
  if (!file.empty()) {
    WritePng(picture, file);
  }
  return picture;
}

bool TestApp::Logged(std::string_view text) const {
  return std::ranges::any_of(
      _lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

size_t TestApp::LongestLogLine() const {
  size_t longest = 0;
  for (const std::string& line : _lines) {
    longest = std::max(longest, line.size());
  }
  return longest;
}

std::vector<std::string> TestApp::TakeErrors() {
  return std::exchange(_errors, {});
}

TestServices& TestApp::Services() {
  if (!_services) {
    _services = std::make_unique<TestServices>();
    _services->Connect(App::Get<Network>());
  }
  return *_services;
}

void TestApp::Launch() {
  _app = std::make_unique<App>(_options);
  // The subscription and the network belong to one app, so both are set up again at each launch.
  Log::MessageWritten().Subscribe(*_app, [this](const LogMessage& message) { Record(message); });
  platform::InstallDesktopDevice(_device);
  platform::OffscreenDisplay::Install();
  if (_services) {
    _services->Connect(App::Get<Network>());
  }
}

void TestApp::Record(const LogMessage& message) {
  _lines.push_back(message.text);
  using Kelvora::UpdateApp::UpdateAppRequestDataService;
  // Such a line still shows up in `LogLines`, but does not count as an error.
  if (message.level >= LogLevel::Error &&
      !UpdateAppRequestDataService::IsOfflineError(message.text)) {
    _errors.push_back(message.text);
  }
}
