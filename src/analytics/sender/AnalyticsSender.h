#pragma once

#include <optional>
#include <string>

#include "analytics/upload/EventProcessor.h"

namespace Kelvora::MMP {

/// The front of the event pipeline: turns what happens in the app into queued events. Nothing here
/// waits, and nothing reports back.
class AnalyticsSender : public Object {
 public:
  /// Builds and starts that variant's whole pipeline.
  static Ref<AnalyticsSender> Create(Variant variant);

  AnalyticsSender(Variant variant, Ref<IDeviceInfoProvider> deviceInfoProvider,
                  Ref<IEventProcessor> eventProcessor, Ref<IAnalyticsStorage> storage);

  /// Whether the app had never fetched the more-apps catalogue when the sender was made, or has not
  /// stored its first start since then.
  bool FirstInstall() const { return _firstInstall; }
  bool IsInitialized() const { return _isInitialized; }

  /// At most once, and only for a new install.
  void TrackFirstStart(const std::optional<AbTestVariant>& abTestVariant,
                       const std::string& appsflyerId);

  void TrackShelfClick(const std::string& bundleId, bool isInstalled, const std::string& area,
                       int order, const std::string& appsflyerId);
  void TrackShelfImpression(const std::string& bundleId);
  void TrackShelfOpen(const std::string& bundleId);

  /// The toolkit's form, which names no app.
  void TrackShelfOpen() { SendEvent("shelf-open"); }
  void TrackShelfClose() { SendEvent("shelf-close"); }
  void TrackForParentsOpen() { SendEvent("for-parents-open"); }
  void TrackForParentsClose() { SendEvent("for-parents-close"); }
  void TrackLinkClick(const std::string& eventName) { SendEvent(eventName); }

  /// `data` is an `AnalyticsEvent::PayloadMap`, or null.
  void SendEvent(const std::string& eventName, Json data = {});
  void SendEvent(AnalyticsEvent event);

  /// Stops the uploads, and drops the events that still wait for the vendor id.
  void Dispose();

 private:
  static bool IsFirstStartCompleted();

  void Initialize(Variant variant);
  Task<> LogVendorId(Variant variant);

  /// Counts it as sent once it is on disk: a launch that ends before then leaves it to the next.
  Task<> QueueFirstStart(AnalyticsEvent event);

  Ref<IDeviceInfoProvider> _deviceInfoProvider;
  Ref<IEventProcessor> _eventProcessor;
  Ref<IAnalyticsStorage> _storage;
  CancellationSource _destroyTokenSource;
  bool _firstInstall = false;
  bool _isFirstStartTracked = false;
  bool _isInitialized = false;
};

}  // namespace Kelvora::MMP
