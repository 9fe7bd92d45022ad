/*
 * Flips its object's horizontal scale while the current language runs from right to left, and
 * passes the same state on to the canvas. `Follow` runs on waking and after each change of
 * language and keeps `_mirrored` and the scale in step; `Apply` reads the flag.
 */
#include "engine/localization/RightToLeftMirror.h"

#include <cmath>

#include "engine/content/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Language.h"
#include "engine/localization/Localization.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {
namespace {

constexpr float kCentre = 0.5F;

bool CurrentLanguageRunsRightToLeft() {
  const Language* language = Language::WithCode(Localization::CurrentLanguageCode());
  return language != nullptr && language->rightToLeft;
}

}  // namespace

void RightToLeftMirror::Describe(Schema<RightToLeftMirror>& schema) {
  schema.Check([](const RightToLeftMirror& mirror) {
    // The scale flips about the pivot. A rectangle 100 wide spans -50 to 50 about its middle and
    // still does when flipped, but with its pivot at the left edge it would move from 0..100 to
    // -100..0.
    if (RectTransform::Of(mirror.Owner()).Pivot().x != kCentre) {
      throw ContentError("a mirrored rectangle needs a pivot in the middle across");
    }
  });
}

void RightToLeftMirror::Apply(CanvasState& state) const {
  // Two mirrors, one inside the other, cancel out: true against true gives false.
  state.mirrored = state.mirrored != _mirrored;
}

void RightToLeftMirror::WhenCreated() {
  Localization::LanguageChanged().Subscribe(this, &RightToLeftMirror::Follow);
}

void RightToLeftMirror::Follow() {
  _mirrored = CurrentLanguageRunsRightToLeft();
  Vec3 scale = Owner().LocalScale();
  // The sign is set from the absolute value and not toggled, so repeated calls agree: 2 and -2
  // both become -2 when mirrored, and 2 when not.
  scale.x = _mirrored ? -std::abs(scale.x) : std::abs(scale.x);
  if (scale != Owner().LocalScale()) {
    Owner().SetLocalScale(scale);
  }
}

}  // namespace engine
