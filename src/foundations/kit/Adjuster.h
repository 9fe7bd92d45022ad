#pragma once

#include "engine/Scripting.h"
#include "engine/ui/layout/RectTransform.h"
#include "foundations/kit/UIKitConfig.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

/// The base of layouts that differ between phone and tablet, or upright and sideways.
class Adjuster : public Component, public IResizeListener {
 public:
  static void Describe(Schema<Adjuster>& schema);

  static bool IsTablet();
  /// A square screen is horizontal.
  static bool IsHorizontal();
  static bool IsVertical() { return !IsHorizontal(); }
  static bool IsVerticalPhone() { return !IsTablet() && IsVertical(); }
  static bool IsHorizontalPhone() { return !IsTablet() && IsHorizontal(); }
  static bool IsVerticalTablet() { return IsTablet() && IsVertical(); }
  static bool IsHorizontalTablet() { return IsTablet() && IsHorizontal(); }

  void WhenResized() override { UpdateAtEndOfFrame(); }

 protected:
  /// At the end of the frame in which it starts, and once for each change of size.
  virtual void UpdateLayout() {}

  /// A subclass that overrides one of these calls it too.
  void WhenEnabled() override { _isActivationProcessComplete = true; }
  void WhenStarted() override { UpdateAtEndOfFrame(); }
  void WhenDisabled() override { _isActivationProcessComplete = false; }

  bool _isActivationProcessComplete = false;

 private:
  Routine UpdateAtEndOfFrame();

  Ref<UIKitConfig> _uiKitConfig;
};

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
