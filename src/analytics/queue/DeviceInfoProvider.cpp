/*
 * Answers what kind of device and install this is, mostly from values kept in the preferences. The
 * device id is made once and then read back from there. The first-start keys work as a pair: the
 * pending one keeps an install new across launches, and completing the first start swaps it for
 * the completed one.
 */
#include "analytics/queue/DeviceInfoProvider.h"

#include "analytics/vendor/AppSetIdManager.h"
#include "engine/storage/Preferences.h"
#include "foundations/screen/ScreenUtils.h"
#include "foundations/target/Context.h"
#include "parents/catalogue/ShelfData.h"
#include "platform/DeviceFacts.h"
#include "platform/Guid.h"

namespace Kelvora::MMP {

namespace {

constexpr const char* kDeviceGuidKey = "mmp_guid";

std::string DeviceGuid() {
  return Preferences::GetString(kDeviceGuidKey);
}

}  // namespace

std::string DeviceInfoProvider::GetPlatform() const {
  // Whatever is not Android is reported as "ios".
  return App::Get<platform::DeviceFacts>().IsAndroid() ? Context::PlatformString() : "ios";
}

std::string DeviceInfoProvider::GetDeviceType() const {
  return ScreenUtils::IsThisPhone() ? "phone" : "tablet";
}

bool DeviceInfoProvider::IsFirstInstall() const {
  return !MoreApps::ShelfData::HasShelfHash() || Preferences::HasKey(kFirstStartPendingKey);
}

void DeviceInfoProvider::MarkFirstInstallPending() const {
  Preferences::SetInt(kFirstStartPendingKey, 1);
  Preferences::Save();
}

void DeviceInfoProvider::MarkFirstInstallCompleted() const {
  Preferences::SetInt(kFirstStartCompletedKey, 1);
  Preferences::DeleteKey(kFirstStartPendingKey);
  Preferences::Save();
}

// A GUID saved here stays even if the App Set ID turns up later, because only an empty stored id
// is replaced.
std::string DeviceInfoProvider::GetDeviceGuid() const {
  if (DeviceGuid().empty()) {
    const AppSetIdManager::Id appSetId = AppSetIdManager::AppSetId(_variant);
    Preferences::SetString(kDeviceGuidKey, appSetId ? *appSetId : platform::NewGuid());
    Preferences::Save();
  }
  return DeviceGuid();
}

}  // namespace Kelvora::MMP
