#pragma once

#include "engine/Scripting.h"

namespace engine {
class RigidBody;
}

namespace Kelvora::Trekko::Gameplay::Transport {
class SplashParticles;
}

namespace Kelvora::Trekko::Sounds {
class AudioWorld;
}

class Jump;

/// Turns what one of the vehicle's colliders touches into landings, splashes and surprises.
class Triger : public Component {
 public:
  /// A ground zone of this name is entered without a bump.
  static constexpr auto RoadRightName = "Road right";

  static void Describe(Schema<Triger>& schema);

 protected:
  void WhenAwake() override;
  void WhenCollisionEntered(const Collision& collision) override;
  void WhenCollisionStayed(const Collision& collision) override;
  void WhenCollisionExited(const Collision& collision) override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerExited(Collider& other) override;
  void WhenDisabled() override;

 private:
  bool IsHardLanding() const;
  void EnterWater();
  void LeaveWater();
  void EnterTunnel() const;
  /// Whether none of these, the vehicle's colliders, is in water. A vehicle's body and wheels
  /// enter and leave the water one by one, and it splashes once.
  static bool IsDry(const std::vector<Ref<Triger>>& parts);

  Ref<GameObject> _vehicleObject;
  /// This is the collider at the driver's place, which has no part in driving.
  bool _nuro = false;
  Ref<Kelvora::Trekko::Gameplay::Transport::SplashParticles> _splashParticles;
  /// A landing is heard after this many seconds, falling at this many units a second.
  float _minAirtimeForLandingSound = 0.4F;
  float _minLandingVelocityY = -3;
  Ref<Kelvora::Trekko::Sounds::AudioWorld> _audioWorld;
  Ref<RigidBody> _vehicleBody;
  Ref<Jump> _jump;
  /// The water zones that this collider is in.
  int _waterZones = 0;
};
