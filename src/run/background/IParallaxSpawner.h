#pragma once

#include "engine/Scripting.h"

/// Builds the background of one run, and keeps it scrolling.
class IParallaxSpawner {
 public:
  virtual ~IParallaxSpawner() = default;

  /// Done when the tiles lie around `CommonCamera::Car`, which must exist.
  virtual Task<> InitializeAsync(CancellationToken token) = 0;
  /// Stops the scrolling. The tiles end with the scene.
  virtual void Dispose() = 0;
};
