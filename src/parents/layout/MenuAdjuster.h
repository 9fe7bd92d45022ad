#pragma once

#include "foundations/kit/Adjuster.h"

namespace engine {
class LayoutGroup;
class RectTransform;
class ScrollArea;
}  // namespace engine

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

/// The side menu: a column beside the pages on a horizontal screen, and on a vertical one a drawer
/// that slides over them.
class MenuAdjuster : public KXToolkitUIElements::UIKit::Adjuster {
 public:
  static void Describe(Schema<MenuAdjuster>& schema);

  /// Leaves the drawer closed.
  void UpdateLayout() override;
  /// Opens or closes the drawer; does nothing on a horizontal screen.
  void SwitchMenu();
  /// Of the bar that stands in for the menu on a vertical screen.
  float MenuTopHeight() const;
  /// The items scroll only when they do not fit.
  void SetScrollRectState() const;

 private:
  GameObject& BackHolder() const;
  GameObject& BackRow() const { return *BackHolder().Parent(); }
  void ResetLayout() const;
  void ApplyVerticalLayout() const;
  void ApplyHorizontalLayout() const;
  void SetMenuWidth(float width) const;
  void SetBackRow(float height, float scale) const;
  void UpdateItems() const;
  float DrawerWidth() const;
  float PointerReach() const;

  Ref<RectTransform> _menuTop;
  Ref<RectTransform> _back;
  Ref<ScrollArea> _viewport;
  Ref<LayoutGroup> _menuItemsContainer;
  Ref<GameObject> _fadeButton;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
