/*
 * Binds one menu entry to its page and fits its name and pointer to the menu's shape. `Init` has
 * to come first, since `Activate` and `ResetItem` use the page without a check. The menu hands in
 * the pointer's reach before it asks for a layout.
 */
#include "parents/layout/MenuItemAdjuster.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Sprite.h"
#include "engine/localization/Localize.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {
namespace {

constexpr float s_menuCornersRadius = 19;
constexpr float kCompactPointerWidth = 140;
constexpr float kCompactIconLift = 16;
/// Between the end of a name's room and the menu's edge.
constexpr float kNameMargin = 16;

}  // namespace

void MenuItemAdjuster::Describe(Schema<MenuItemAdjuster>& schema) {
  schema.Base<Adjuster>();
  schema.Field("_button", &MenuItemAdjuster::_button);
  schema.Field("_itemName", &MenuItemAdjuster::_itemName);
  schema.Field("_smallName", &MenuItemAdjuster::_smallName);
  schema.Field("_pointer", &MenuItemAdjuster::_pointer);
}

void MenuItemAdjuster::Init(const Ref<GameObject>& page, const Ref<Sprite>& icon,
                            const std::function<void(MenuItemAdjuster&)>& onClick,
                            const std::string& name) {
  for (const Ref<GameObject>& label : {_itemName, _smallName}) {
    label->Find<Localize>()->SetTerms(name, "");
  }
  Page = page;
  _button->Owner().Find<Image>()->SetSprite(icon);
  // The item takes the size of its icon, so icons of different sizes give items of different
  // sizes.
  RectTransform::Of(Owner()).SetSize(icon->Size());
  // The lambda holds its own copy of `onClick`, so the caller's function need not outlive this
  // call.
  _button->onClick.Subscribe(this, [this, onClick] { onClick(*this); });
}

void MenuItemAdjuster::Activate() const {
  _button->ChangeState();
  Page->SetActive(true);
  _pointer->Owner().SetActive(true);
}

// Undoes the three steps of `Activate`.
void MenuItemAdjuster::ResetItem() const {
  _pointer->Owner().SetActive(false);
  Page->SetActive(false);
  _button->ResetState();
}

void MenuItemAdjuster::SetPointerReach(float reach) {
  _pointerReach = reach;
}

void MenuItemAdjuster::UpdateLayout() {
  const bool isCompact = IsHorizontalTablet();
  SetNameState(!isCompact);
  _smallName->SetActive(isCompact);
  RectTransform::Of(_button->Owner()).SetAnchoredY(isCompact ? kCompactIconLift : 0);

  // A wide pointer runs into the menu's right edge, like a tab.
  const float rightRadius = isCompact ? s_menuCornersRadius : 0;
  // The first and last radii are kept as they are; only the two right-hand corners change.
  const Vec4 radii = _pointer->CornerRadii();
  _pointer->SetCornerRadii({radii[0], rightRadius, rightRadius, radii[3]});
  if (isCompact) {
    _pointer->GetRect().SetWidth(kCompactPointerWidth);
  } else if (_pointerReach > 0) {
    // With a reach of 600 and a pointer placed at 20, the width is 580. A reach of 0 or less
    // leaves pointer and name as they were.
    _pointer->GetRect().SetWidth(_pointerReach - _pointer->GetRect().AnchoredPosition().x);
    FitNameToReach();
  }
}

/// A long name shrinks within the menu's width rather than running under its edge. The name and
/// the item share their units: only the items' container is scaled.
void MenuItemAdjuster::FitNameToReach() const {
  RectTransform& name = RectTransform::Of(*_itemName);
  // Going through world space makes the result independent of how deep the name is nested in the
  // item.
  const Vec2 start = Owner().ToLocal(_itemName->ToWorld(name.LocalRect().min));
  // Local coordinates count from the pivot. In an item 200 wide with a central pivot the left edge
  // is at -100, so a name starting at -60 is 40 from the edge.
  const float fromItemsEdge = start.x - RectTransform::Of(Owner()).LocalRect().min.x;
  // A reach of 600 and a start at 120 leave 600 - 120 - 16 = 464. Without positive room the name
  // keeps its width.
  if (const float room = _pointerReach - fromItemsEdge - kNameMargin; room > 0) {
    name.SetWidth(room);
  }
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
