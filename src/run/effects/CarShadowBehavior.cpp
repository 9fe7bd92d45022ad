/*
 * Counts the road colliders that the trigger touches, and fades the shadow in on the first and out
 * after the last. The count changes at once, while the fades run as tasks; the hiding task
 * therefore checks the count again after each wait, to see whether it still applies.
 */
#include "run/effects/CarShadowBehavior.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/tween/Tweens.h"
#include "services/progress/Variables.h"

namespace Kelvora::Trekko::Gameplay::Transport {

namespace {

constexpr float kFadeSeconds = 0.2F;

bool IsRoad(const Collider& collider) {
  // Roads are told by the type of their collider, not by a tag. Casting a pointer gives null for
  // other types instead of throwing.
  return dynamic_cast<const EdgeCollider*>(&collider) != nullptr;
}

}  // namespace

void CarShadowBehavior::ShadowColorData::Describe(Schema<ShadowColorData>& schema) {
  schema.Field("WorldName", &ShadowColorData::WorldName);
  schema.Field("ShadowColor", &ShadowColorData::ShadowColor);
}

void CarShadowBehavior::Describe(Schema<CarShadowBehavior>& schema) {
  schema.Field("_renderer", &CarShadowBehavior::_renderer);
  schema.Field("_customColors", &CarShadowBehavior::_customColors);
}

void CarShadowBehavior::WhenAwake() {
  // The colour must come first: its alpha becomes the full strength to which each later fade-in
  // returns.
  ApplyWorldSpecificColor();
  _maxAlpha = _renderer->GetColor().a;
  _initialScale = _renderer->Owner().LocalScale();
}

void CarShadowBehavior::WhenTriggerEntered(Collider& other) {
  if (!IsRoad(other)) {
    return;
  }
  ++_contactsCount;
  // Where two road pieces overlap, the count goes 1, 2, 1, so the shadow neither restarts nor
  // hides at the joint.
  if (_contactsCount == 1) {
    ShowShadowAsync(DestroyToken());
  }
}

void CarShadowBehavior::WhenTriggerExited(Collider& other) {
  if (!IsRoad(other)) {
    return;
  }
  _contactsCount = std::max(_contactsCount - 1, 0);
  if (_contactsCount == 0) {
    HideShadowAsync(DestroyToken());
  }
}

void CarShadowBehavior::ApplyWorldSpecificColor() {
  // The name must match exactly. A world without an entry keeps the colour that the renderer
  // already has.
  const auto found = std::ranges::find(_customColors, Variables::GetCurrentLocationName(),
                                       &ShadowColorData::WorldName);
  if (found != _customColors.end()) {
    _renderer->SetColor(found->ShadowColor);
  }
}

Task<> CarShadowBehavior::ShowShadowAsync(CancellationToken token) {
  _renderer->SetEnabled(true);
  co_await FadeTo(_maxAlpha, _initialScale, Ease::OutSine).Done(token);
}

Task<> CarShadowBehavior::HideShadowAsync(CancellationToken token) {
  // A bounce that is over within the frame must not flicker.
  co_await NextFrame(token);
  if (_contactsCount > 0) {
    co_return;
  }
  co_await FadeTo(0, Vec3(), Ease::InSine).Done(token);
  // The road may have been touched again during the fade, and the renderer must then stay on.
  if (_contactsCount == 0) {
    _renderer->SetEnabled(false);
  }
}

Tween CarShadowBehavior::FadeTo(float alpha, Vec3 scale, Ease ease) const {
  // The alpha tween runs on the renderer and the scale tween on its object, so each needs its own
  // kill. Both last equally long, which lets callers wait for the returned alpha tween alone.
  Tweens::Kill(_renderer);
  Tweens::Kill(_renderer->Owner());
  Tweens::Scale(_renderer->Owner(), scale, kFadeSeconds).Eased(ease);
  return Tweens::Fade(*_renderer, alpha, kFadeSeconds).Eased(ease);
}

}  // namespace Kelvora::Trekko::Gameplay::Transport
