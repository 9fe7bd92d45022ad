#pragma once

#include "engine/Scripting.h"
#include "run/chunks/Chunk.h"
#include "run/finish/PlayerTrigger.h"

namespace engine {
class ParticleSystem;
class SoundEvent;
}  // namespace engine

namespace Kelvora::Trekko::GameplayScene {

/// The piece of track with the finish line.
class FinishChunk : public Chunk {
 public:
  static void Describe(Schema<FinishChunk>& schema);

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  Routine Finish();
  void StopBeehiveSounds() const;
  void PlayConfetti() const;

  Ref<PlayerTrigger> _finishTrigger;
  Ref<PlayerTrigger> _confettiTrigger;
  Ref<GameObject> _focusObject;
  Ref<ParticleSystem> _confetti;
  Ref<SoundEvent> _confettiSound;
  /// Optional: hums until this many seconds after the line.
  Ref<GameObject> _beehive;
  float _beehiveSoundMuteDelay = 0;
};

}  // namespace Kelvora::Trekko::GameplayScene
