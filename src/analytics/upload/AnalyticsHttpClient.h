#pragma once

#include <string>
#include <vector>

#include "analytics/queue/AnalyticsEvent.h"
#include "analytics/variant/Variant.h"

namespace Kelvora::MMP {

/// How one post ended.
struct SendResult {
  bool Success = false;
  std::vector<AnalyticsEvent> FailedEvents;
};

/// Takes a batch of events to the server.
class IAnalyticsHttpClient {
 public:
  virtual ~IAnalyticsHttpClient() = default;

  /// Throws only when cancelled.
  virtual Task<SendResult> SendEventsAsync(std::vector<AnalyticsEvent> events,
                                           CancellationToken token) = 0;
};

/// Posts a batch, one event to a line for the game and as an array for the toolkit.
class AnalyticsHttpClient : public Object, public IAnalyticsHttpClient {
 public:
  /// In real seconds. A post runs only when none is running, so a server that took a batch and
  /// never answered would otherwise hold back every later post of the launch.
  static constexpr float kTimeoutSeconds = 30;

  explicit AnalyticsHttpClient(Variant variant) : _variant(variant) {}

  Task<SendResult> SendEventsAsync(std::vector<AnalyticsEvent> events,
                                   CancellationToken token) override;

 private:
  static SendResult ProcessServerResponse(const std::string& reply,
                                          const std::vector<AnalyticsEvent>& events);
  std::string BodyOf(const std::vector<AnalyticsEvent>& events) const;

  Variant _variant;
};

}  // namespace Kelvora::MMP
