#pragma once

#include "analytics/queue/AnalyticsStorage.h"
#include "analytics/upload/AnalyticsHttpClient.h"

namespace Kelvora::MMP {

/// Empties the queue into the server.
class IEventProcessor {
 public:
  virtual ~IEventProcessor() = default;

  virtual void StartProcessing() = 0;
  virtual void Dispose() = 0;
};

/// Posts the whole queue every half minute, and when the app loses the focus or quits. An event
/// leaves the queue only when the server has taken it.
class EventProcessor : public Object, public IEventProcessor {
 public:
  static constexpr float kSecondsBetweenPasses = 30;
  static constexpr float kSecondsBetweenRetries = 10;

  EventProcessor(Variant variant, Ref<IAnalyticsHttpClient> httpClient,
                 Ref<IAnalyticsStorage> storage);

  void StartProcessing() override;
  void Dispose() override;

  /// Ends the loop; the posts at a loss of focus and at quitting go on.
  virtual void StopProcessing();

 private:
  static bool HasInternetConnection();

  void HandleApplicationFocusChanged(bool hasFocus);
  void Flush();
  Task<> ProcessEventsLoopAsync(CancellationToken token);

  /// One post at a time. It never fails, and ends quietly when cancelled.
  Task<> ProcessPendingEventsAsync(CancellationToken token);
  Task<> PostQueueAsync(CancellationToken token);

  Variant _variant;
  Ref<IAnalyticsHttpClient> _httpClient;
  Ref<IAnalyticsStorage> _storage;
  CancellationSource _cancellationTokenSource;
  bool _isSendingEvents = false;
};

}  // namespace Kelvora::MMP
