/*
 * Fills in an event's context in two stages, before and after the wait for the App Set ID.
 */
#include "analytics/queue/EventEnricher.h"

#include "analytics/vendor/AppSetIdManager.h"
#include "platform/Product.h"

namespace Kelvora::MMP {

Task<AnalyticsEvent> EventEnricher::EnrichEventAsync(AnalyticsEvent event,
                                                     CancellationToken token) {
  event.bundle_id = App::Get<platform::Product>().identifier;
  event.platform = _deviceInfoProvider->GetPlatform();
  event.device = _deviceInfoProvider->GetDeviceType();
  // Read before the wait, so that the time is that of the event and not of the id's arrival.
  event.timestamp = _deviceInfoProvider->GetUnixTimestamp();
  co_await AppSetIdManager::WaitUntilInitialized(_variant, token);
  event.vendor_id = _deviceInfoProvider->GetVendorId();
  co_return event;
}

}  // namespace Kelvora::MMP
