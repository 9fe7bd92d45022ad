#pragma once

#include "engine/audio/SoundEvent.h"
#include "services/container/AllServices.h"

namespace Kelvora::Trekko::Sounds {

/// What `MissionSounds` plays.
struct MissionSoundsConfig : DataAsset {
  static void Describe(Schema<MissionSoundsConfig>& schema);

  Ref<SoundEvent> AppearSound;
  Ref<SoundEvent> GrabSound;
  Ref<SoundEvent> ReleaseSound;
  Ref<SoundEvent> WrongSound;
};

/// Plays the sounds of handling a mini-game's items. It is in the container for one run.
class MissionSounds : public Object, public IService {
 public:
  explicit MissionSounds(Ref<MissionSoundsConfig> config) : _config(std::move(config)) {}

  void PlayAppear() const;
  void PlayGrab() const;
  void PlayRelease() const;
  void PlayWrong() const;

 private:
  Ref<MissionSoundsConfig> _config;
};

}  // namespace Kelvora::Trekko::Sounds

using Kelvora::Trekko::Sounds::MissionSounds;
using Kelvora::Trekko::Sounds::MissionSoundsConfig;
