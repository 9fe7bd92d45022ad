/*
 * Passes a click on as a tap unless the pointer is dragging, so swipes are ignored.
 */
#include "foundations/effects/Tappable.h"

#include "engine/content/Schema.h"

void Tappable::Describe(Schema<Tappable>& schema) {
  schema.Field("_onTap", &Tappable::_onTap);
  schema.Shorthand("_onTap");
}

void Tappable::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) {
    _onTap.Emit();
  }
}
