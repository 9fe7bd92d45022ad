/*
 * Turns the pointer's place along the slider's own rectangle into a value from 0 to 1. Presses,
 * drags and callers all go through `SetValue`, which refreshes the optional fill and handle before
 * it tells listeners.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/content/Schema.h"
#include "engine/core/Maths.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Image.h"

namespace engine {

void Slider::Describe(Schema<Slider>& schema) {
  schema.Base<Control>();
  schema.Field("value", &Slider::_value);
  schema.Field("fill", &Slider::_fill);
  schema.Field("handle", &Slider::_handle);
  schema.Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float value) {
  // Compares the clamped value, so dragging on past the right end, say to 1.3, stays at 1 and
  // fires nothing.
  if (Clamp01(value) != _value) {
    _value = Clamp01(value);
    Show();
    onValueChanged.Emit(_value);
  }
}

void Slider::Follow(const PointerEvent& event) {
  if (IsInteractable()) {
    const Rect track = RectTransform::Of(Owner()).LocalRect();
    SetValue(InverseLerp(track.min.x, track.max.x, ScreenToLocal(Owner(), event.position).x));
  }
}

void Slider::Show() {
  if (_fill) {
    _fill->SetFillAmount(_value);
  }
  if (_handle) {
    // Moves the handle by its horizontal anchors alone; the vertical ones are passed back as they
    // were.
    _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
  }
}

}  // namespace engine
