#pragma once

#include <functional>
#include <string>

#include "foundations/kit/Adjuster.h"
#include "foundations/kit/StateButton.h"

namespace engine {
class Image;
}  // namespace engine

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

/// An entry of the side menu: an icon with its name beside it or, on a tablet held sideways, below
/// it.
class MenuItemAdjuster : public KXToolkitUIElements::UIKit::Adjuster {
 public:
  static void Describe(Schema<MenuItemAdjuster>& schema);

  void Init(const Ref<GameObject>& page, const Ref<Sprite>& icon,
            const std::function<void(MenuItemAdjuster&)>& onClick, const std::string& name);
  void Activate() const;
  void ResetItem() const;
  void SetNameState(bool shown) const { _itemName->SetActive(shown); }
  void UpdateLayoutManually() { UpdateLayout(); }
  /// How far from the item's left edge the menu's right edge lies, in the item's units.
  void SetPointerReach(float reach);

  Ref<GameObject> Page;

 protected:
  void UpdateLayout() override;

 private:
  void FitNameToReach() const;

  Ref<KXToolkitUIElements::UIKit::StateButton> _button;
  Ref<GameObject> _itemName;
  Ref<GameObject> _smallName;
  /// The highlight behind the active item.
  Ref<Image> _pointer;
  float _pointerReach = 0;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
