/*
 * Posts the stored queue from three triggers: a timed loop, a loss of focus and quitting. All
 * three go through ProcessPendingEventsAsync, whose _isSendingEvents flag lets one post run at a
 * time. Events are removed by id after a successful post, so those queued while it ran stay for a
 * later one.
 */
#include "analytics/upload/EventProcessor.h"

#include "analytics/queue/MMPLog.h"
#include "analytics/variant/ApplicationLifecycleObserver.h"
#include "engine/net/Network.h"

namespace Kelvora::MMP {

EventProcessor::EventProcessor(Variant variant, Ref<IAnalyticsHttpClient> httpClient,
                               Ref<IAnalyticsStorage> storage)
    : _variant(variant), _httpClient(std::move(httpClient)), _storage(std::move(storage)) {
  // The signals are static and not owned by this object, so Dispose has to take both subscriptions
  // back.
  ApplicationLifecycleObserver::OnApplicationFocusChanged[variant].Subscribe(
      this, &EventProcessor::HandleApplicationFocusChanged);
  ApplicationLifecycleObserver::OnQuitApplication[variant].Subscribe(this, &EventProcessor::Flush);
}

void EventProcessor::StartProcessing() {
  ProcessEventsLoopAsync(_cancellationTokenSource.Token());
}

void EventProcessor::StopProcessing() {
  _cancellationTokenSource.Cancel();
}

void EventProcessor::Dispose() {
  StopProcessing();
  ApplicationLifecycleObserver::OnApplicationFocusChanged[_variant].Unsubscribe(this);
  ApplicationLifecycleObserver::OnQuitApplication[_variant].Unsubscribe(this);
}

bool EventProcessor::HasInternetConnection() {
  return App::Get<Network>().IsReachable();
}

void EventProcessor::HandleApplicationFocusChanged(bool hasFocus) {
  if (!hasFocus) {
    Flush();
  }
}

void EventProcessor::Flush() {
  if (HasInternetConnection()) {
    // The empty token keeps StopProcessing from cancelling this post, and the caller does not wait
    // for it to end.
    ProcessPendingEventsAsync({});
  }
}

Task<> EventProcessor::ProcessEventsLoopAsync(CancellationToken token) {
  while (!token.IsCancelled()) {
    if (HasInternetConnection()) {
      co_await ProcessPendingEventsAsync(token);
      co_await Delay(kSecondsBetweenPasses, token);
    } else {
      // Offline, the loop looks again after 10 seconds instead of 30, so a returned connection is
      // used sooner.
      co_await Delay(kSecondsBetweenRetries, token);
    }
  }
}

Task<> EventProcessor::ProcessPendingEventsAsync(CancellationToken token) {
  // A batch stays in the storage until its post has ended, so a second pass in the meantime would
  // send the same events twice.
  if (_isSendingEvents || !_storage->HasEvents()) {
    co_return;
  }
  _isSendingEvents = true;
  try {
    co_await PostQueueAsync(token);
  } catch (const Cancelled&) {
    MMPLog::Log("The post was cancelled");
  } catch (const std::exception& error) {
    MMPLog::Log(error.what(), LogLevel::Error);
  }
  // Reached after a cancel or a logged error too; a flag left true would block every later post.
  _isSendingEvents = false;
}

Task<> EventProcessor::PostQueueAsync(CancellationToken token) {
  const std::vector<AnalyticsEvent> batch = _storage->GetEvents();
  const SendResult result = co_await _httpClient->SendEventsAsync(batch, token);
  if (!result.Success) {
    co_return;
  }
  // Delivered is the batch less the refused events: of 1, 2 and 3 with 2 refused, 1 and 3 are
  // removed and 2 goes out again in a later pass.
  std::set<std::string> delivered;
  for (const AnalyticsEvent& event : batch) {
    delivered.insert(event.internal_id);
  }
  for (const AnalyticsEvent& event : result.FailedEvents) {
    delivered.erase(event.internal_id);
  }
  _storage->RemoveEventsByIds(delivered);
}

}  // namespace Kelvora::MMP
