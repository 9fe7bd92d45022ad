/*
 * Checks that each variant's vendor id is read from the device once and then kept across launches,
 * and that a failed read ends in a generated id.
 */
#include "analytics/queue/DeviceInfoProvider.h"
#include "analytics/vendor/AppSetIdManager.h"
#include "app/StartupHooks.h"
#include "support/TestApp.h"

namespace {

using namespace Kelvora::MMP;
using platform::AndroidProfile;

TEST(VendorId, IsTheAppSetIdOfTheFirstLaunchForBothVariants) {
  TestApp app({}, {.android = {.appSetId = {.id = "first"}}});
  RunStartupHooks();
  // One request for each variant, made by the startup hooks.
  EXPECT_EQ(App::Get<platform::AndroidRecord>().appSetIdRequests, 2);
  EXPECT_EQ(DeviceInfoProvider(Variant::Game).GetVendorId(), "first");

  app.NextDevice().android.appSetId.id = "second";
  app.Relaunch();
  RunStartupHooks();
  EXPECT_EQ(DeviceInfoProvider(Variant::Toolkit).GetVendorId(), "first");

  // This example asks the device again and gets "second". The change of device did take effect, so
  // the "first" above can only come from what was stored.
  app.Spawn("AppSetIdUsageExample: {}");
  app.Step();
  EXPECT_TRUE(app.Logged("Got App Set ID: second"));
}

TEST(VendorId, EveryFailureOfTheReadIsLoggedAndEndsInANewGuid) {
  const std::vector<std::pair<AndroidProfile, std::string>> cases = {
      {{.broken = {"com.google.android.gms.appset.AppSet"}},
       "Failed to initialize App Set ID request: "},
      {{.appSetId = {.delay = 9.95}}, "App Set ID request timed out"},
      {{.broken = {"isComplete"}}, "Error while waiting for App Set ID task: "},
      {{.appSetId = {.failure = "No services"}}, "App Set ID request failed: No services"},
      {{.appSetId = {.failure = ""}}, "App Set ID request failed: Unknown error"},
      {{.broken = {"getId"}}, "Error processing App Set ID result: "},
      {{.appSetId = {.id = ""}}, "App Set ID is empty"},
  };
  for (const auto& [android, line] : cases) {
    SCOPED_TRACE(line);
    TestApp app({}, {.android = android});
    // Allows 11 seconds, enough for the case that runs into the timeout.
    app.Await(AppSetIdManager::Initialize(Variant::Game), 11);

    EXPECT_TRUE(app.Logged(line));
    // An empty id is logged but is no error; the other failures log exactly one.
    EXPECT_EQ(app.TakeErrors().size(), line.ends_with("empty") ? 0 : 1);
    EXPECT_TRUE(AppSetIdManager::IsInitialized(Variant::Game));
    EXPECT_FALSE(AppSetIdManager::IsInitialized(Variant::Toolkit));
    // A GUID in text form has 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(DeviceInfoProvider(Variant::Game).GetVendorId().size(), 36);
  }
}

}  // namespace
