#pragma once

#include "engine/Scripting.h"

namespace Kelvora::Trekko::Gameplay {

/// The tuning of a run that all worlds share.
struct GameplayConfig : DataAsset {
  static void Describe(Schema<GameplayConfig>& schema);

  /// How many chunks are kept ready ahead of the camera. As many start chunks open the run.
  int ChunksAhead = 5;
  /// The chunks without coins between two that have them, both bounds included.
  int ItemsIntervalMin = 1;
  int ItemsIntervalMax = 3;
  /// Of the chunks that can carry pickups, one in this many has a mission item.
  int MissionSpawnIterations = 2;
  /// Chunks that start this many units beyond the screen make way for the finish.
  float ChunksRemoveOffsetFinish = 15;
  /// A background tile goes to the front when it is this many units behind the camera.
  float AwayPositionX = 20;
};

}  // namespace Kelvora::Trekko::Gameplay

using Kelvora::Trekko::Gameplay::GameplayConfig;
