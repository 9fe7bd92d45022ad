/*
 * Builds the event pipeline for one variant and offers the calls that put events into its queue.
 * Create wires the parts so that the sender and the processor share one storage: the Track methods
 * only add to it, and Initialize starts the processor. The Track methods return without awaiting
 * the queue, and the tasks they leave behind hold one common token, which Dispose cancels.
 */
#include "analytics/sender/AnalyticsSender.h"

#include "analytics/vendor/AppSetIdManager.h"
#include "engine/storage/Preferences.h"

namespace Kelvora::MMP {

Ref<AnalyticsSender> AnalyticsSender::Create(Variant variant) {
  const auto deviceInfo = Make<DeviceInfoProvider>(variant);
  const auto storage = Make<AnalyticsStorage>(Make<EventEnricher>(variant, deviceInfo));
  const auto processor = Make<EventProcessor>(variant, Make<AnalyticsHttpClient>(variant), storage);
  return Make<AnalyticsSender>(variant, deviceInfo, processor, storage);
}

AnalyticsSender::AnalyticsSender(Variant variant, Ref<IDeviceInfoProvider> deviceInfoProvider,
                                 Ref<IEventProcessor> eventProcessor,
                                 Ref<IAnalyticsStorage> storage)
    : _deviceInfoProvider(std::move(deviceInfoProvider)),
      _eventProcessor(std::move(eventProcessor)),
      _storage(std::move(storage)) {
  Initialize(variant);
}

void AnalyticsSender::Initialize(Variant variant) {
  // Not awaited. It asks for the vendor id only after the wait for the App Set ID, as the first
  // such call fixes the id.
  LogVendorId(variant);
  // Read once and kept, so that a shelf hash stored later in this launch does not turn off
  // TrackFirstStart.
  _firstInstall = _deviceInfoProvider->IsFirstInstall();
  if (variant == Variant::Game && _firstInstall && !IsFirstStartCompleted()) {
    // The pending mark makes the next launch a first install too, even with a shelf hash, until
    // MarkFirstInstallCompleted removes it.
    _deviceInfoProvider->MarkFirstInstallPending();
  }
  _eventProcessor->StartProcessing();
  _isInitialized = true;
}

Task<> AnalyticsSender::LogVendorId(Variant variant) {
  co_await AppSetIdManager::WaitUntilInitialized(variant, _destroyTokenSource.Token());
  Log::Info("[MMP.Analytics] Vendor ID - {}", _deviceInfoProvider->GetVendorId());
}

bool AnalyticsSender::IsFirstStartCompleted() {
  return Preferences::HasKey(IDeviceInfoProvider::kFirstStartCompletedKey);
}

void AnalyticsSender::TrackFirstStart(const std::optional<AbTestVariant>& abTestVariant,
                                      const std::string& appsflyerId) {
  // The completed key is written only after AddEvent finishes, so _isFirstStartTracked stops a
  // second call in the meantime.
  if (!_firstInstall || _isFirstStartTracked || IsFirstStartCompleted()) {
    return;
  }
  _isFirstStartTracked = true;
  const Json abTest = abTestVariant ? abTestVariant->ToPayloadValue() : Json();
  QueueFirstStart(AnalyticsEvent{
      .event_type = "first-start",
      .payload = AnalyticsEvent::PayloadMap({{"ab_test", abTest}, {"appsflyer_id", appsflyerId}})});
}

Task<> AnalyticsSender::QueueFirstStart(AnalyticsEvent event) {
  co_await _storage->AddEvent(std::move(event), _destroyTokenSource.Token());
  // Comes after the wait: a launch that ends during AddEvent leaves the pending mark in place, and
  // the next one can track the first start again.
  _deviceInfoProvider->MarkFirstInstallCompleted();
}

void AnalyticsSender::TrackShelfClick(const std::string& bundleId, bool isInstalled,
                                      const std::string& area, int order,
                                      const std::string& appsflyerId) {
  SendEvent("shelf-click", AnalyticsEvent::PayloadMap({{"bundle_id", bundleId},
                                                       {"installed", isInstalled},
                                                       {"area", area},
                                                       {"position", order},
                                                       {"appsflyer_id", appsflyerId}}));
}

void AnalyticsSender::TrackShelfImpression(const std::string& bundleId) {
  SendEvent("shelf-impression", AnalyticsEvent::PayloadMap({{"bundle_id", bundleId}}));
}

void AnalyticsSender::TrackShelfOpen(const std::string& bundleId) {
  SendEvent("shelf-open", AnalyticsEvent::PayloadMap({{"bundle_id", bundleId}}));
}

void AnalyticsSender::SendEvent(const std::string& eventName, Json data) {
  SendEvent(AnalyticsEvent{.event_type = eventName, .payload = std::move(data)});
}

void AnalyticsSender::SendEvent(AnalyticsEvent event) {
  // Returns without waiting for the event to be stamped or written.
  _storage->AddEvent(std::move(event), _destroyTokenSource.Token());
}

void AnalyticsSender::Dispose() {
  // Reaches the wait in LogVendorId and the AddEvent calls, which hold this token.
  _destroyTokenSource.Cancel();
  _eventProcessor->Dispose();
}

}  // namespace Kelvora::MMP
