#pragma once

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// A window that starts hidden, and grows and shrinks as it comes and goes.
class Popup : public Component {
 public:
  static void Describe(Schema<Popup>& schema);

  virtual void Show();
  virtual void Hide();

 protected:
  void WhenAwake() override { Owner().SetActive(_wasShown); }

 private:
  Ref<GameObject> _window;
  Tween _scaling;
  /// One that starts inactive wakes inside `Show`, and must not hide again.
  bool _wasShown = false;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
