#pragma once

#include "analytics/queue/AnalyticsEvent.h"
#include "analytics/queue/DeviceInfoProvider.h"

namespace Kelvora::MMP {

/// Stamps a new event.
class IEventEnricher {
 public:
  virtual ~IEventEnricher() = default;

  virtual Task<AnalyticsEvent> EnrichEventAsync(AnalyticsEvent event, CancellationToken token) = 0;
};

/// Stamps the app, the device and the time at once, and the vendor id as soon as it is known.
class EventEnricher : public Object, public IEventEnricher {
 public:
  EventEnricher(Variant variant, Ref<IDeviceInfoProvider> deviceInfoProvider)
      : _variant(variant), _deviceInfoProvider(std::move(deviceInfoProvider)) {}

  Task<AnalyticsEvent> EnrichEventAsync(AnalyticsEvent event, CancellationToken token) override;

 private:
  Variant _variant;
  Ref<IDeviceInfoProvider> _deviceInfoProvider;
};

}  // namespace Kelvora::MMP
