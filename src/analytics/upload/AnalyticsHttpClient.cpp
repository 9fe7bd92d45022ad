/*
 * Turns a batch of events into one JSON post, and the reply into a SendResult that names the
 * events to keep. SendEventsAsync builds the body with BodyOf and hands a successful reply to
 * ProcessServerResponse. A failed post or an unreadable reply gives the whole batch back as
 * failed.
 */
#include "analytics/upload/AnalyticsHttpClient.h"

#include <fmt/format.h>

#include "analytics/api/AnalyticsConstants.h"
#include "analytics/queue/MMPLog.h"
#include "analytics/upload/ServerResponse.h"
#include "engine/net/Http.h"

namespace Kelvora::MMP {

Task<SendResult> AnalyticsHttpClient::SendEventsAsync(std::vector<AnalyticsEvent> events,
                                                      CancellationToken token) {
  if (events.empty()) {
    co_return SendResult();
  }
  try {
    HttpRequest request = HttpRequest::PostJson(AnalyticsConstants::EndpointUrl(), BodyOf(events));
    request.headers.push_back({"x-date", std::to_string(Time::Utc().time_since_epoch().count())});
    request.timeout = kTimeoutSeconds;
    MMPLog::Log(fmt::format("Posting {} events in {} bytes", events.size(), request.body.size()));
    const HttpResponse response = co_await Http::Send(std::move(request), token);
    if (response.Succeeded()) {
      co_return ProcessServerResponse(response.body, events);
    }
    MMPLog::Log(response.error, LogLevel::Error);
  } catch (const std::exception& error) {
    MMPLog::Log(error.what(), LogLevel::Error);
  }
  // The batch is still whole here, since the code above only reads or copies it, so it can be
  // moved out.
  co_return SendResult{.FailedEvents = std::move(events)};
}

std::string AnalyticsHttpClient::BodyOf(const std::vector<AnalyticsEvent>& events) const {
  std::vector<std::string> objects;
  objects.reserve(events.size());
  for (const AnalyticsEvent& event : events) {
    objects.push_back(event.ToUploadJson().ToText());
  }
  // Two events become [{...},{...}] for the toolkit, and two lines for the game with no line break
  // after the last.
  if (_variant == Variant::Toolkit) {
    return fmt::format("[{}]", fmt::join(objects, ","));
  }
  return fmt::format("{}", fmt::join(objects, "\n"));
}

SendResult AnalyticsHttpClient::ProcessServerResponse(const std::string& reply,
                                                      const std::vector<AnalyticsEvent>& events) {
  const ServerResponse response = ServerResponse::Parse(reply);
  if (response.error.code != 0) {
    MMPLog::Log(response.error.message, LogLevel::Error);
  }
  // Without a verdict no event is known to be taken, so the whole batch fails even when the error
  // code is 0.
  if (!response.data) {
    return {.FailedEvents = events};
  }
  const ResponseData& verdict = *response.data;
  MMPLog::Log(fmt::format("The server took {} of {} events", verdict.succeeded, verdict.total));
  // A partly taken batch is a success: 8 taken and 2 failed gives true, 0 taken and 2 failed gives
  // false.
  SendResult result{.Success = verdict.succeeded > 0 || verdict.failed == 0};
  for (const ResponseError& refusal : verdict.errors) {
    MMPLog::Log(refusal.error, LogLevel::Warning);
    // The index comes from the reply, so it is checked before it picks an event: for a batch of 3,
    // both -1 and 3 are passed over.
    if (refusal.index >= 0 && refusal.index < std::ssize(events)) {
      result.FailedEvents.push_back(events[refusal.index]);
    }
  }
  return result;
}

}  // namespace Kelvora::MMP
