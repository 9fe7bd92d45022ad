#pragma once

#include <string>

#include "engine/core/Task.h"

namespace platform {

enum class ReviewError { NoError, RequestFailed, StoreNotFound };

/// The store's answer to a request for a review.
struct ReviewInfo {
  ReviewError error = ReviewError::NoError;
  /// Entitles its holder to one launch.
  std::string ticket;
};

/// The store's in-app review, as `App::Get<ReviewFlow>()`.
class ReviewFlow {
 public:
  virtual ~ReviewFlow() = default;

  virtual engine::Task<ReviewInfo> Request() = 0;
  /// The store does not tell whether it showed anything, or what the user did.
  virtual void Launch(const ReviewInfo& info) = 0;
};

}  // namespace platform
