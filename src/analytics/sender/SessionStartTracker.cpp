/*
 * Gathers the device's system, model and region, the app's version and the given language into one
 * payload, and queues it as a "session-start" event. The facts are looked up at each call, and
 * none is kept between calls.
 */
#include "analytics/sender/SessionStartTracker.h"

#include "platform/DeviceFacts.h"
#include "platform/Product.h"

namespace Kelvora::MMP {

std::string SessionStartTracker::GetAppStoreCountryCode() {
  return App::Get<platform::DeviceFacts>().culture.ThreeLetterRegion();
}

void SessionStartTracker::TrackSessionStart(const std::string& locale) const {
  const auto& device = App::Get<platform::DeviceFacts>();
  const Json payload = AnalyticsEvent::PayloadMap({
      {"os_version", device.operatingSystem},
      {"device_model", device.model},
      {"app_version", App::Get<platform::Product>().version},
      {"locale", locale},
      {"country_code", GetAppStoreCountryCode()},
  });
  _analyticsSender->SendEvent("session-start", payload);
}

}  // namespace Kelvora::MMP
