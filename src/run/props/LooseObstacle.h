#pragma once

#include "engine/Scripting.h"

namespace engine {
class SoundEvent;
}

/// Tumbles into the air when the vehicle reaches its trigger. The two never collide, so it can
/// neither strand the vehicle nor be pushed along for ever.
class LooseObstacle : public Component {
 public:
  static void Describe(Schema<LooseObstacle>& schema);

 protected:
  void WhenStarted() override;
  void WhenTriggerEntered(Collider& other) override;

 private:
  /// One that was knocked far ahead could roll into the mini-game, so it goes while it is unseen.
  void LeaveIfUnseen();

  Ref<SoundEvent> _sound;
  bool _wasHit = false;
};
