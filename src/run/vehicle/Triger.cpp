/*
 * Each instance listens to one collider and passes what it touches on to the vehicle's shared
 * Jump, body and sounds. Ground contacts end and begin the airborne state, and loops mark a ride.
 * Water is counted per collider, but the splash sound is decided over all the vehicle's instances
 * together.
 */
#include "run/vehicle/Triger.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "run/driver/EmotionAnimations.h"
#include "run/effects/SplashParticles.h"
#include "run/vehicle/Jump.h"
#include "services/sounds/AudioWorld.h"

void Triger::Describe(Schema<Triger>& schema) {
  schema.Field("_vehicleObject", &Triger::_vehicleObject);
  schema.Field("_nuro", &Triger::_nuro);
  schema.Field("_splashParticles", &Triger::_splashParticles);
  schema.Field("_minAirtimeForLandingSound", &Triger::_minAirtimeForLandingSound);
  schema.Field("_minLandingVelocityY", &Triger::_minLandingVelocityY);
}

void Triger::WhenAwake() {
  _audioWorld = AllServices::Single<AudioWorld>();
  _vehicleBody = _vehicleObject->Find<RigidBody>();
  _jump = _vehicleObject->Find<Jump>();
}

void Triger::WhenCollisionEntered(const Collision& collision) {
  if (!collision.other.HasTag("Ground")) {
    return;
  }
  _vehicleBody->SetGravityScale(1);
  // This has to come before SetJumping(false). The first part to land clears the state, so the
  // parts after it stay silent.
  if (_jump->IsJumping() && IsHardLanding()) {
    _jump->PlayLanding();
  }
  _jump->SetJumping(false);
}

void Triger::WhenCollisionStayed(const Collision& collision) {
  if (_nuro || !_jump->IsJumping()) {
    return;
  }
  if (collision.other.HasTag("Ground")) {
    _jump->SetJumping(false);
    _jump->Loop = false;
  } else if (collision.other.HasTag("Loop")) {
    EmotionAnimations::Request(Emotion::kFun);
    // Jump then no longer counts the vehicle as flying, which turns off its levelling and climb
    // damping, while a new jump stays blocked.
    _jump->Loop = true;
  }
}

void Triger::WhenCollisionExited(const Collision& collision) {
  // A wheel that is still on the road takes this back.
  if (!_nuro && collision.other.HasTag("Ground")) {
    _jump->SetJumping(true);
  }
}

void Triger::WhenTriggerEntered(Collider& other) {
  if (other.HasTag("Ground") && !_nuro && other.Owner().Name() != RoadRightName) {
    _audioWorld->PlayImpact();
  } else if (other.HasTag("Water")) {
    EnterWater();
  } else if (other.HasTag("Tunnel")) {
    EnterTunnel();
  }
}

void Triger::WhenTriggerExited(Collider& other) {
  if (other.HasTag("Water")) {
    LeaveWater();
  }
}

// A collider that is switched off hears of no exit.
void Triger::WhenDisabled() {
  // A count left over from before would make the vehicle seem wet after this part is switched on
  // again.
  _waterZones = 0;
}

bool Triger::IsHardLanding() const {
  // By default, 0.5 seconds in the air and a fall at -4 count as hard; the same time at -2 does
  // not.
  return Time::Now() - _jump->AirborneStartTime() >= _minAirtimeForLandingSound &&
         _vehicleBody->Velocity().y <= _minLandingVelocityY;
}

void Triger::EnterWater() {
  if (_splashParticles) {
    _splashParticles->PlaySplash();
  }
  // Asked before the count goes up, or this part would already make the vehicle wet. When a body
  // and two wheels enter in turn, only the first makes the sound.
  const bool splashes = IsDry(_vehicleObject->FindAllInChildren<Triger>());
  ++_waterZones;
  if (splashes) {
    EmotionAnimations::Request(Emotion::kSlowly);
    _audioWorld->PlayWaterSplash();
  }
}

void Triger::LeaveWater() {
  // A count of -1 would rise to just 0 at the next entry, and a part in water would pass for dry.
  _waterZones = std::max(_waterZones - 1, 0);
  const std::vector<Ref<Triger>> parts = _vehicleObject->FindAllInChildren<Triger>();
  if (!IsDry(parts)) {
    return;
  }
  // The particles are the vehicle's, and the last to leave the water need not have them.
  for (const Ref<Triger>& part : parts) {
    if (part->_splashParticles) {
      part->_splashParticles->StopSplash();
    }
  }
  _audioWorld->StopWaterSplash();
}

bool Triger::IsDry(const std::vector<Ref<Triger>>& parts) {
  return std::ranges::none_of(parts, [](const Ref<Triger>& part) { return part->_waterZones > 0; });
}

void Triger::EnterTunnel() const {
  if (_nuro && _vehicleObject->HasTag("Player")) {
    _audioWorld->PlayTunnelEntry();
  } else if (Owner().HasTag("Wheel")) {
    // The surprise needs the animations to exist; the sound plays either way.
    if (!_nuro && EmotionAnimations::Instance) {
      EmotionAnimations::Instance->StartSurpriseNoSound();
    }
    _audioWorld->PlayTunnelEntry();
  }
}
