#pragma once

#include "engine/Scripting.h"
#include "foundations/kit/StateButton.h"

namespace KelvoraUtils::KXToolkitUtilities::ForParents {

/// A question whose answer folds away.
class DropDownBehaviour : public Component {
 public:
  static void Describe(Schema<DropDownBehaviour>& schema);

  void ShowHide() const;

 protected:
  /// After its button, which would repeat a change made before it woke.
  int ExecutionOrder() const override { return 1; }
  void WhenAwake() override;

 private:
  Ref<KXToolkitUIElements::UIKit::StateButton> _button;
  Ref<GameObject> _paragraph;
  bool _isOpenOnAwake = true;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::ForParents
