#pragma once

#include <string>

#include "platform/ReviewFlow.h"

namespace platform {

/// Counts requests for a review. Like a store that has asked recently, it shows nothing.
class DesktopReviewFlow : public ReviewFlow {
 public:
  engine::Task<ReviewInfo> Request() override;
  void Launch(const ReviewInfo& info) override;

  /// What the next request ends with.
  ReviewError error = ReviewError::NoError;

  int requests = 0;
  /// Only those with a valid ticket count.
  int launches = 0;

 private:
  std::string _ticket;
};

}  // namespace platform
