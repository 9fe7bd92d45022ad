#pragma once

#include "engine/Scripting.h"

namespace Kelvora::Trekko::GameplayScene {

/// Returns the camera to its usual place when the vehicle passes during a trick.
class FollowPlayer : public Component {
 public:
  static void Describe(Schema<FollowPlayer>& schema);

  explicit FollowPlayer(float playerFollowTime = 1) : _playerFollowTime(playerFollowTime) {}

 protected:
  void WhenTriggerEntered(Collider& other) override;
  virtual void WhenPassed() {}

 private:
  float _playerFollowTime;  ///< Seconds.
};

}  // namespace Kelvora::Trekko::GameplayScene

using Kelvora::Trekko::GameplayScene::FollowPlayer;

/// The same, and ends the trick.
class EndLoop : public FollowPlayer {
 public:
  EndLoop() : FollowPlayer(kFollowTime) {}

 protected:
  void WhenPassed() override;

 private:
  static constexpr float kFollowTime = 0.5F;
};
