/*
 * Plays both steps of a review: Request issues a ticket, and Launch accepts it once.
 */
#include "platform/desktop/DesktopReviewFlow.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "platform/Guid.h"

namespace platform {

engine::Task<ReviewInfo> DesktopReviewFlow::Request() {
  ++requests;
  co_await engine::NextFrame();
  // A new request replaces the previous ticket, so only the latest can be launched. A failed one
  // leaves an empty ticket, which Launch refuses.
  _ticket = error == ReviewError::NoError ? NewGuid() : "";
  co_return ReviewInfo{error, _ticket};
}

void DesktopReviewFlow::Launch(const ReviewInfo& info) {
  if (_ticket.empty() || info.ticket != _ticket) {
    engine::Log::Warning("[Review] Launched without a valid request");
    return;
  }
  _ticket.clear();
  ++launches;
  engine::Log::Info("[Review] Launched");
}

}  // namespace platform
