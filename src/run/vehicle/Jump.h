#pragma once

#include <vector>

#include "engine/Scripting.h"

namespace engine {
class RigidBody;
}

namespace Kelvora::Trekko::Gameplay::Transport {
class SoundController;
}

class DriveCar;

/// Makes the vehicle jump, and knows whether it is in the air.
class Jump : public Component {
 public:
  static void Describe(Schema<Jump>& schema);

  /// Jumps, unless the vehicle is in the air, or it is too early or too late in the run.
  void JumpS();

  bool IsJumping() const { return _jump; }
  /// Leaving the ground notes the time.
  void SetJumping(bool jumping);
  double AirborneStartTime() const { return _airborneStartTime; }

  /// The step has no bounds; beyond the table it means the nearest end.
  void JumpUp() { SetForceJump(++_number); }
  void JumpDown() { SetForceJump(--_number); }
  void SetForceJump(int step);

  /// Turns a flying vehicle a little towards level.
  void Alignment() const;
  void PlayLanding() const;

  /// Seconds until the first jump is allowed.
  float StopJump = 0;
  /// No more jumps.
  bool Stop = false;
  /// The vehicle is riding a loop, where it counts as in the air.
  bool Loop = false;

 protected:
  void WhenStarted() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachFrame() override;

 private:
  bool IsFlying() const { return _jump && !Loop; }
  bool IsClimbingTooHigh() const;

  float _forceJump = 0;
  /// Each is pushed with the whole force.
  std::vector<Ref<RigidBody>> _rigidbody;
  /// The height above which a climb is damped.
  float _maxJump = 15;
  std::vector<float> _forcesJump;
  int _number = 0;
  bool _jump = false;
  double _airborneStartTime = -kInfinity;
  /// Without one, only the state is kept.
  Ref<DriveCar> _driveCar;
  Ref<Kelvora::Trekko::Gameplay::Transport::SoundController> _soundController;
};
