/*
 * Tweens its object to scale 1, overshooting a little before it settles.
 */
#include "foundations/effects/ButtonAnim.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

void ButtonAnim::WhenStarted() {
  constexpr float kPopSeconds = 1;
  Tweens::Scale(Owner(), 1, kPopSeconds).Eased(Ease::OutBack);
}
