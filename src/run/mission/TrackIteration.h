#pragma once

#include "engine/core/AppLocal.h"

/// Counts the chunks that have been placed since the last mission item.
struct TrackIteration {
  static inline engine::AppLocal<int> Iteration;
};
