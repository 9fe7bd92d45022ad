#pragma once

#include "engine/Scripting.h"
#include "run/pickups/IPoolable.h"
#include "services/sounds/AudioWorld.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// Shrinks away when the vehicle touches it, and flies towards a magnet.
class Coin : public Component, public IPoolable {
 public:
  static void Describe(Schema<Coin>& schema);

  void Spawn() override;
  void ReturnToPool() override;

 protected:
  void WhenAwake() override;
  void WhenTriggerEntered(Collider& other) override;
  /// What collecting it does, besides counting a coin.
  virtual void Function();

  Ref<SpriteRenderer> _body;
  Ref<AudioWorld> _audioWorld;

 private:
  Routine Disappearance();
  Routine GetCloser(Ref<GameObject> magnet);

  Ref<Collider> _collider;
  std::vector<Ref<Sprite>> _updatedGameplaySprites;
  Vec3 _initialScale;
};
