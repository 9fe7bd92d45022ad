#include "run/props/LooseObstacle.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/EffectsRandom.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "run/hub/GameState.h"

namespace {

/// The least and the most of each: a share of the vehicle's speed, units and degrees per second.
constexpr Vec2 kForwardShare{0.7F, 1.3F};
constexpr Vec2 kUpwardSpeed{6, 10};
constexpr Vec2 kSpin{-540, 360};
/// A second hit leaves it behind, so that it is not juggled down the road.
constexpr float kLaterForwardShare = 0.3F;

float Draw(Vec2 range) {
  return App::Get<EffectsRandom>().Range(range.x, range.y);
}

}  // namespace

void LooseObstacle::Describe(Schema<LooseObstacle>& schema) {
  schema.Field("_sound", &LooseObstacle::_sound);
}

void LooseObstacle::WhenStarted() {
  // A chunk that is only being looked at has no run around it.
  if (const Ref<GameState> run = *GameState::Instance) {
    run->OnFinishCompleted.Subscribe(this, &LooseObstacle::LeaveIfUnseen);
  }
}

void LooseObstacle::LeaveIfUnseen() {
  if (!Camera::Main()->View().Contains(Owner().Position())) {
    Owner().Destroy();
  }
}

void LooseObstacle::WhenTriggerEntered(Collider& other) {
  if (!other.HasTag("Player")) {
    return;
  }
  const float speed = other.Owner().FindInParents<RigidBody>()->Velocity().x;
  const Ref<RigidBody> body = Owner().Find<RigidBody>();
  const float share = std::exchange(_wasHit, true) ? kLaterForwardShare : Draw(kForwardShare);
  body->SetVelocity({speed * share, Draw(kUpwardSpeed)});
  body->SetAngularVelocity(Draw(kSpin));
  SoundEventPlayer::PlayInterface(_sound);
}
