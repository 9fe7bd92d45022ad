#pragma once

#include "services/container/AllServices.h"
#include "services/sounds/WorldSounds.h"

namespace Kelvora::Trekko::Sounds {

/// Plays the one-shot sounds of the run and the album, for the life of the app.
class AudioWorld : public Object, public IService {
 public:
  explicit AudioWorld(Ref<WorldSounds> config) : _config(std::move(config)) {}

  void PlayCardItemAdd() const;
  void PlayCardWin() const;
  void PlayImpact() const;
  void PlayTunnelEntry() const;
  void PlayWaterSplash() const;
  void StopWaterSplash() const;

  /// Climbs while the coins follow each other quickly.
  void PlayCollectCoin();

  /// Climbs once in the app's life, and stays on the last sound.
  void PlayCollectMissionItem();

  /// Fades out all interface sounds.
  void StopAudio() const;

 private:
  struct SequentialState {
    double LastPlayTime = -kInfinity;  ///< Unscaled seconds.
    int LastPlayedIndex = -1;
  };

  void PlaySequence(const std::vector<Ref<SoundEvent>>& variants, SequentialState& state,
                    bool needReset) const;

  Ref<WorldSounds> _config;
  SequentialState _coinSequenceState;
  SequentialState _missionItemSequenceState;
};

}  // namespace Kelvora::Trekko::Sounds

using Kelvora::Trekko::Sounds::AudioWorld;
