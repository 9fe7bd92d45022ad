#pragma once

#include "engine/content/Event.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

class Image;
class RectTransform;

/// A value from 0 at the left of its rectangle to 1 at the right, which follows a finger.
class Slider : public Control, public IPointerDown, public IDragPrepare, public IDrag {
 public:
  static void Describe(Schema<Slider>& schema);

  float Value() const { return _value; }
  /// Fires `onValueChanged` when that changes it.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  void OnDragPrepare(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(const PointerEvent& event) override { Follow(event); }

  Event<float> onValueChanged;

 protected:
  void WhenEnabled() override { Show(); }

 private:
  void Follow(const PointerEvent& event);
  void Show();

  float _value = 0;
  Ref<Image> _fill;
  Ref<RectTransform> _handle;
};

}  // namespace engine
