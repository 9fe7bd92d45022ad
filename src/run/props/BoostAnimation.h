#pragma once

#include "engine/Scripting.h"

namespace engine {
class SpriteRenderer;
}

namespace Kelvora::Trekko::Animation {

/// Pulses a sprite between its own colour and another.
class BoostAnimation : public Component {
 public:
  static void Describe(Schema<BoostAnimation>& schema);

 protected:
  void WhenStarted() override;

 private:
  Ref<SpriteRenderer> _sprite;
  Color _targetColor;
  float _duration = 1;  ///< Seconds one way.
  float _delay = 0;     ///< Seconds into the pulse at which it begins.
};

}  // namespace Kelvora::Trekko::Animation
