/*
 * Sets its object's width from a target's width plus an offset, when enabled and at each language
 * change.
 */
#include "foundations/lettering/RectSizeChanger.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/localization/Localization.h"
#include "engine/ui/layout/RectTransform.h"

void RectSizeChanger::Describe(Schema<RectSizeChanger>& schema) {
  schema.Field("_target", &RectSizeChanger::_target);
  schema.Field("_offsetX", &RectSizeChanger::_offsetX);
  schema.Field("_minSizeX", &RectSizeChanger::_minSizeX);
}

void RectSizeChanger::WhenEnabled() {
  Follow();
  Localization::LanguageChanged().Subscribe(this, &RectSizeChanger::Follow);
}

void RectSizeChanger::WhenDisabled() {
  // Pairs with the subscription in WhenEnabled, so that a disabled object gets no language changes
  // and enabling it again does not subscribe it twice.
  Localization::LanguageChanged().Unsubscribe(this);
}

Routine RectSizeChanger::Follow() {
  ApplySize();
  co_await Yield(Phase::EndOfFrame);
  ApplySize();
  co_await Yield(Phase::EndOfFrame);
  ApplySize();
}

void RectSizeChanger::ApplySize() const {
  if (_target) {
    // With an offset of 20 and a minimum of 100, a target 50 wide gives 100 and one 150 wide gives
    // 170.
    RectTransform::Of(Owner()).SetWidth(std::max(_minSizeX, _target->Width() + _offsetX));
  }
}
