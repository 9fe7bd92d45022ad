#pragma once

#include "engine/Scripting.h"

namespace Kelvora::Trekko::GameplayScene::Track {

/// Lays the track of one run.
class ITrackBuilder {
 public:
  virtual ~ITrackBuilder() = default;

  /// Done when there is road to stand on. The rest follows as the camera moves.
  virtual Task<> InitializeAsync(CancellationToken token) = 0;
  /// Stops building, and releases every chunk.
  virtual void Dispose() = 0;
};

}  // namespace Kelvora::Trekko::GameplayScene::Track

using Kelvora::Trekko::GameplayScene::Track::ITrackBuilder;
