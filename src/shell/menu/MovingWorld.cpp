/*
 * Drives a card title from the card's world x each frame: the nearer to 0, the more opaque and
 * upright it is. Events and visibility change only when the card crosses the reach.
 */
#include "shell/menu/MovingWorld.h"

#include <cmath>

#include "engine/content/Schema.h"
#include "engine/text/Text.h"

namespace Kelvora::Trekko::Menu {

namespace {

/// World units from the middle at which the title is gone.
constexpr float kReach = 6;
constexpr float kDegreesPerUnit = -15;

}  // namespace

void MovingWorld::Describe(Schema<MovingWorld>& schema) {
  schema.Field("_text", &MovingWorld::_text);
  schema.Field("_spriteRenderer", &MovingWorld::_spriteRenderer);
  schema.Field("OnCenter", &MovingWorld::OnCenter);
  schema.Field("OnInTheSide", &MovingWorld::OnInTheSide);
  schema.Field("_color", &MovingWorld::_color);
  schema.Field("_rotate", &MovingWorld::_rotate);
}

// Matches the initial `_inTheCenter` of false, so a card that starts far away stays hidden without
// emitting OnInTheSide.
void MovingWorld::WhenStarted() {
  _spriteRenderer->SetEnabled(false);
}

void MovingWorld::EachFrame() {
  const float x = Owner().Position().x;
  const bool isNear = std::abs(x) <= kReach;
  // At x = 3 the alpha is 0.5 and the tilt -45 degrees; at x = -6 they are 0 and 90.
  if (isNear) {
    _spriteRenderer->SetColor(_color.WithAlpha(1 - std::abs(x) / kReach));
    _text->SetEulerAngles({_rotate.x, _rotate.y, x * kDegreesPerUnit});
  }
  if (isNear != _inTheCenter) {
    _inTheCenter = isNear;
    _spriteRenderer->SetEnabled(isNear);
    (isNear ? OnCenter : OnInTheSide).Emit();
  }
}

}  // namespace Kelvora::Trekko::Menu
