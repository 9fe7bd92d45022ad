#pragma once

#include "engine/Scripting.h"

namespace engine {
class SoundEvent;
}
namespace Kelvora::Trekko::GameplayScene {
class PlayerTrigger;
}

/// The way into a loop: makes its road solid for a vehicle that comes along the ground.
class OnLoop : public Component {
 public:
  static void Describe(Schema<OnLoop>& schema);

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenTriggerEntered(Collider& other) override;

 private:
  void ShowTrick() const;
  void PlayBoostSound();

  Ref<GameObject> _objectForShow;
  Ref<Collider> _collider2D;
  Ref<Collider> _trigger;  ///< Optional.
  Ref<Kelvora::Trekko::GameplayScene::PlayerTrigger> _triggerForSound;
  Ref<SoundEvent> _loopSound;
};
