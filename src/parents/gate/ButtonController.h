#pragma once

#include "engine/Scripting.h"
#include "engine/ui/events/Handlers.h"

namespace engine {
class Text;
}

namespace ParentalGateMathUtils {

/// Tints a digit while its button is held.
class ButtonController : public Component, public IPointerDown, public IPointerUp {
 public:
  static void Describe(Schema<ButtonController>& schema);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Ref<Text> text;
};

}  // namespace ParentalGateMathUtils
