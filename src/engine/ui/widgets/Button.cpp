/*
 * Counts the fingers on the button and eases a depth between 0 and 1, which Apply turns into a
 * shrink of the picture. Clicks arrive separately, by pointer or by submit, and do not depend on
 * the animation.
 */
#include "engine/ui/widgets/Button.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {
namespace {

constexpr float kSinkSeconds = 0.06F;
constexpr float kRiseSeconds = 0.12F;
constexpr float kShrinkFraction = 0.1F;

/// Units. A long row would lurch if it lost a tenth of its length.
constexpr float kMostShrink = 24;

}  // namespace

void Button::Describe(Schema<Button>& schema) {
  schema.Base<Control>();
  schema.Field("onClick", &Button::onClick);
  schema.Field("dips", &Button::_dips);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  ++_fingersDown;
  _sinking = _dips && IsInteractable();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
  // A finger may lift after WhenDisabled has cleared the count, which must not go below zero.
  _fingersDown = std::max(_fingersDown - 1, 0);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  Click();
}

void Button::OnSubmit(NavigationEvent& /*event*/) {
  Click();
}

void Button::Apply(CanvasState& state) const {
  const Ref<RectTransform> rect = _depth > 0 ? Owner().Find<RectTransform>() : nullptr;
  if (!rect) {
    return;
  }
  const float length = std::max({rect->Width(), rect->Height(), 1.0F});
  // The tenth applies up to a length of 240; at 400 the limit gives 24 / 400 = 0.06, so the scale
  // ends at 0.94.
  const float shrink = std::min(kShrinkFraction, kMostShrink / length);
  const float scale = 1 - shrink * glm::smoothstep(0.0F, 1.0F, _depth);
  const Vec3 centre(rect->WorldRect().Centre(), 0);
  // Scaling alone would pull the picture towards the origin; moving it by centre * (1 - scale)
  // keeps the centre in place.
  state.distortion = state.distortion * Affine::From(centre * (1 - scale), Quat(), Vec3(scale));
}

void Button::EachFrame() {
  if (_sinking) {
    _depth = MoveTowards(_depth, 1, Time::UnscaledDelta() / kSinkSeconds);
    _sinking = _depth < 1 || _fingersDown > 0;
  } else if (_depth > 0) {
    _depth = MoveTowards(_depth, 0, Time::UnscaledDelta() / kRiseSeconds);
  }
}

void Button::WhenDisabled() {
  // Drops a press in progress, so the button is at rest when it is enabled again.
  _fingersDown = 0;
  _sinking = false;
  _depth = 0;
}

void Button::Click() {
  if (IsInteractable()) {
    onClick.Emit();
  }
}

}  // namespace engine
