#pragma once

#include "engine/Scripting.h"
#include "engine/audio/SoundEvent.h"

namespace Kelvora::Trekko::Gameplay::Transport {

/// The vehicle's engine, jump and landing sounds.
class SoundController : public Component {
 public:
  static void Describe(Schema<SoundController>& schema);

  void PlayJumpSound() const { Play(_jumpSound); }
  void PlayLandingSound() const { Play(_landingSound); }
  /// Lays the fast engine over the idle one, or takes it away.
  void UpSpeedSound(bool up) const;
  /// Silences the engine.
  void StopSound() const;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void Play(const Ref<SoundEvent>& sound) const;

  Ref<SoundEvent> _jumpSound;
  Ref<SoundEvent> _landingSound;
  Ref<SoundEvent> _idleEngineSound;
  Ref<SoundEvent> _accelerationEngineSound;
};

}  // namespace Kelvora::Trekko::Gameplay::Transport

using Kelvora::Trekko::Gameplay::Transport::SoundController;
