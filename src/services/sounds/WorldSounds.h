#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/audio/SoundEvent.h"

namespace Kelvora::Trekko::SO {

/// What `AudioWorld` plays.
struct WorldSounds : DataAsset {
  static void Describe(Schema<WorldSounds>& schema);

  Ref<SoundEvent> CardItemAdd;
  Ref<SoundEvent> CardWin;
  Ref<SoundEvent> WaterSplash;
  Ref<SoundEvent> Impact;
  Ref<SoundEvent> TunnelEntry;
  std::vector<Ref<SoundEvent>> CoinSequence;
  std::vector<Ref<SoundEvent>> MissionItemSequence;

  /// Seconds without a coin after which their sequence starts again.
  float SequenceResetDelay = 1;
};

}  // namespace Kelvora::Trekko::SO

using Kelvora::Trekko::SO::WorldSounds;
