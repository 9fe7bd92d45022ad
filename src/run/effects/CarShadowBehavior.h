#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace Kelvora::Trekko::Gameplay::Transport {

/// The vehicle's shadow, which shows while its trigger touches a road.
class CarShadowBehavior : public Component {
 public:
  struct ShadowColorData {
    static void Describe(Schema<ShadowColorData>& schema);

    /// In lower case.
    std::string WorldName;
    Color ShadowColor;
  };

  static void Describe(Schema<CarShadowBehavior>& schema);

 protected:
  void WhenAwake() override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerExited(Collider& other) override;

 private:
  void ApplyWorldSpecificColor();
  Task<> ShowShadowAsync(CancellationToken token);
  Task<> HideShadowAsync(CancellationToken token);
  /// Replaces a fade that is still running.
  Tween FadeTo(float alpha, Vec3 scale, Ease ease) const;

  /// On an object of its own, which shrinks to nothing.
  Ref<SpriteRenderer> _renderer;
  std::vector<ShadowColorData> _customColors;
  int _contactsCount = 0;
  float _maxAlpha = 1;
  Vec3 _initialScale;
};

}  // namespace Kelvora::Trekko::Gameplay::Transport
