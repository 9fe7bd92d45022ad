#pragma once

#include "engine/Scripting.h"
#include "foundations/kit/StateButton.h"

namespace engine {
class Image;
}  // namespace engine

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

/// A state button over a background that changes colour with it.
class Checkbox : public Component {
 public:
  static void Describe(Schema<Checkbox>& schema);

  void ChangeState();

  Ref<UIKit::StateButton> StateButton;

 private:
  Ref<Image> _background;
  Color _color;
  Color _pressedColor;
};

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
