/*
 * Runs a pickup from `Spawn` to `ReturnToPool`. Touching the player disables the collider, counts
 * a coin and starts the shrinking, which ends in the pool; touching a magnet starts a flight that
 * leaves the collider on, so the coin can still be collected on the way.
 */
#include "run/pickups/Coin.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "services/progress/Variables.h"

namespace {

/// At normal speed the shrinking would take this many seconds, and the flight to a magnet one.
constexpr float DefaultScaleDenominator = 0.3F;
// Twice normal speed: the shrinking takes 0.3 / 2 = 0.15 seconds, the flight 1 / 2 = 0.5.
constexpr float AnimationSpeed = 2;

}  // namespace

void Coin::Describe(Schema<Coin>& schema) {
  schema.Field("_body", &Coin::_body);
  schema.Field("_collider", &Coin::_collider);
  schema.Field("_updatedGameplaySprites", &Coin::_updatedGameplaySprites);
}

void Coin::Spawn() {
  // The last collection left it disabled, and a reused coin could not be collected without this.
  _collider->SetEnabled(true);
  Owner().SetLocalScale(_initialScale);
  if (!_updatedGameplaySprites.empty()) {
    _body->SetSprite(Random::Shared().Pick(_updatedGameplaySprites));
  }
}

void Coin::ReturnToPool() {
  // Ends a flight that may still be running, so that it cannot move the coin after its return.
  StopAllRoutines();
  Owner().SetLocalScale(_initialScale);
  OnReturn.Emit();
}

void Coin::WhenAwake() {
  _audioWorld = AllServices::Single<AudioWorld>();
  _initialScale = Owner().LocalScale();
}

void Coin::WhenTriggerEntered(Collider& other) {
  // Two colliders of the vehicle may arrive in the same step.
  if (other.HasTag("Player") && _collider->IsEnabled()) {
    _collider->SetEnabled(false);
    Disappearance();
    ++*Variables::CoinsPerLevel;
  } else if (other.HasTag("Magnet")) {
    GetCloser(other.Owner());
  }
}

void Coin::Function() {
  _audioWorld->PlayCollectCoin();
}

Routine Coin::Disappearance() {
  Function();
  float scale = Owner().LocalScale().x;
  // In proportion to the scale, so coins of any size vanish in the same time: scale 1 loses about
  // 6.7 a second, scale 2 about 13.3.
  const float shrinkRate = scale / DefaultScaleDenominator * AnimationSpeed;
  while (scale > 0) {
    scale = std::max(scale - shrinkRate * Time::Delta(), 0.0F);
    Owner().SetLocalScale(scale);
    co_await NextFrame();
  }
  ReturnToPool();
}

Routine Coin::GetCloser(Ref<GameObject> magnet) {
  const Vec3 start = Owner().Position();
  float progress = 0;
  while (progress < 1 && magnet) {
    progress += AnimationSpeed * Time::Delta();
    // The start stays fixed while the magnet's place is read anew each frame, so the coin ends up
    // at a moving magnet.
    Owner().SetPosition(Lerp(start, magnet->Position(), progress));
    co_await NextFrame();
  }
}
