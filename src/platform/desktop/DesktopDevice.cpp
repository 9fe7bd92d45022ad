/*
 * Builds the simulated phone for the current app: it clears leftover drafts, fills in the device
 * facts and network settings, then registers a desktop implementation of each platform service.
 * DeviceOptions carries the choices, either its plain defaults or those that OfThisMachine reads
 * from the system. Facts, network and profile are objects held by App and changed in place, so the
 * app must exist before InstallDesktopDevice is called.
 */
#include "platform/desktop/DesktopDevice.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/localization/Localization.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "platform/DeviceFacts.h"
#include "platform/desktop/DesktopAlerts.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopReviewFlow.h"
#include "platform/desktop/android/DesktopAndroidBridge.h"

namespace platform {
namespace {

using engine::App;

constexpr long kBytesPerMegabyte = 1L << 20;

/// The first of these environment variables that is not empty.
std::string Environment(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    // A variable that is set but empty counts as unset, so an empty LC_ALL falls through to
    // LC_MESSAGES and then LANG.
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
      return value;
    }
  }
  return {};
}

// Registers one instance under both types, so what the app does through the interface can be read
// back from the concrete class.
template <class Interface, class StandIn, class... Args>
void Supply(const Args&... args) {
  const auto standIn = std::make_shared<StandIn>(args...);
  App::Provide<Interface>(standIn);
  App::Provide<StandIn>(standIn);
}

/// Only the app's own folders: the data folder may be one that holds other things too.
void SweepDataFolder() {
  using engine::AppFolders;
  for (const auto& folder : {AppFolders::PreferenceFiles(), AppFolders::PersistentData(),
                             AppFolders::TemporaryCache(), AppFolders::Device()}) {
    engine::Files::DeleteDrafts(folder);
  }
}

void InstallFacts(const DeviceOptions& options) {
  utsname system{};
  uname(&system);
  auto& facts = App::Get<DeviceFacts>();
  facts.runtime = options.editor ? RuntimePlatform::Editor : RuntimePlatform::Android;
  facts.memoryMegabytes = options.memoryMegabytes;
  // API level 33 on a Linux kernel 6.1.0 gives "Android API-33 on Linux 6.1.0".
  facts.operatingSystem = fmt::format("Android API-{} on {} {}", options.android.apiLevel,
                                      system.sysname, system.release);
  facts.model = fmt::format("Desktop {}", system.machine);
  facts.culture = Culture::FromSystemName(options.locale);
  // This passes on the parsed culture's name and not the raw option, so the facts and the
  // localization agree.
  engine::Localization::SetDeviceLocale(facts.culture.Name());
}

void InstallNetwork(const DeviceOptions& options) {
  const std::string& origin = options.servicesOrigin;
  // An empty origin passes and means that no service is redirected. Any other must be a web
  // address with the root path; one that ends in a path such as /api is refused.
  if (!origin.empty() && (!engine::Url::IsWeb(origin) || engine::Url::Path(origin) != "/")) {
    throw std::invalid_argument(fmt::format("\"{}\" is not an http or https origin", origin));
  }
  auto& network = App::Get<engine::Network>();
  network.servicesOrigin = engine::Url::Origin(origin);
  network.allowInternet = options.allowInternet;
  if (options.offline) {
    network.forcedReachability = engine::Reachability::NotReachable;
  }
}

}  // namespace

DeviceOptions DeviceOptions::OfThisMachine() {
  DeviceOptions options;
  options.locale = Environment({"LC_ALL", "LC_MESSAGES", "LANG"});
  // The cast comes after the division, because the byte count does not fit an int: 4194304 pages
  // of 4096 bytes are 17179869184 bytes, which gives 16384.
  options.memoryMegabytes =
      static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte);
  options.allowInternet = true;
  options.linkHandler = "xdg-open";
  return options;
}

std::string DeviceOptions::DefaultDataFolder() {
  // The XDG rules accept only absolute paths here, so a relative value is ignored and HOME
  // decides.
  if (const std::string home = Environment({"XDG_DATA_HOME"}); home.starts_with('/')) {
    return home + "/trekko";
  }
  const std::string home = Environment({"HOME"});
  if (home.empty()) {
    throw std::runtime_error("There is no home folder; name a data folder with --data-dir");
  }
  return home + "/.local/share/trekko";
}

void InstallDesktopDevice(const DeviceOptions& options) {
  SweepDataFolder();
  InstallFacts(options);
  InstallNetwork(options);
  App::Get<AndroidProfile>() = options.android;
  Supply<AndroidBridge, DesktopAndroidBridge>();
  Supply<Links, DesktopLinks>(options.linkHandler);
  Supply<Notifications, DesktopNotifications>();
  Supply<ReviewFlow, DesktopReviewFlow>();
  Supply<Alerts, DesktopAlerts>();
  Supply<AnalyticsClient, DesktopAnalytics>();
  Supply<AttributionClient, DesktopAttribution>();
}

}  // namespace platform
