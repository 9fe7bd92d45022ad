/*
 * Lays the menu out again from scratch on each update: a reset to neutral values, then the changes
 * for the screen's orientation, then the items. The items come last because the reach they are
 * given is computed from the width, scale and padding that the layout has just set. Between
 * updates `SwitchMenu` slides the drawer in and out, and the menu's own active flag is the record
 * of whether it is open.
 */
#include "parents/layout/MenuAdjuster.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/ScrollArea.h"
#include "foundations/screen/KXTweener.h"
#include "foundations/screen/ScreenUtils.h"
#include "parents/layout/MenuItemAdjuster.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {
namespace {

using KXToolkitUtilities::ScreenUtils::KXTweener;

constexpr float s_itemsPaddingRight = 34;
constexpr float s_itemsVerticalPaddingTop = 80;
constexpr float s_itemsHorizontalPaddingTop = 48;
constexpr float s_itemsHorizontalPhonePaddingTop = 50;
constexpr float s_tabletMenuWidth = 216;
constexpr float s_phoneMenuWidth = 636;

constexpr float kCanvasLongSide = 1440;
constexpr float kLeastMenuWidth = 160;
constexpr float kBackRowHeight = 160;
constexpr float kPhoneBackRowHeight = 216;

constexpr float kTabletDrawerScale = 0.6F;
constexpr float kPhoneDrawerScale = 0.75F;
constexpr float kPhoneDrawerPaddingTop = 120;
constexpr float kPhoneDrawerPaddingLeft = 34;

/// The part of the screen's width that the drawer covers.
float DrawerShare(bool isTablet) {
  // The aspect is tested before the device, so a tablet with a narrow enough screen gets 0.7 as
  // well.
  constexpr float kNarrowAspect = 2.5F;
  constexpr float kOfNarrowScreen = 0.7F;
  constexpr float kOfTablet = 0.35F;
  constexpr float kOfPhone = 0.6F;
  if (::ScreenUtils::GetAspectRatio() >= kNarrowAspect) {
    return kOfNarrowScreen;
  }
  return isTablet ? kOfTablet : kOfPhone;
}

void SetScale(GameObject& object, float scale) {
  object.SetLocalScale({scale, scale, 1});
}

/// The index that `sibling` would have without `object` in the list.
int IndexWithout(const GameObject& object, const GameObject& sibling) {
  // Moving an object first takes it out of the list, which shifts the later siblings down by one.
  // With `object` at 0 and `sibling` at 2 the result is 1: moving `object` to 1 puts it right
  // before the sibling, and to 2 right after it.
  return sibling.SiblingIndex() - (object.SiblingIndex() < sibling.SiblingIndex() ? 1 : 0);
}

}  // namespace

void MenuAdjuster::Describe(Schema<MenuAdjuster>& schema) {
  schema.Base<Adjuster>();
  schema.Field("_menuTop", &MenuAdjuster::_menuTop);
  schema.Field("_back", &MenuAdjuster::_back);
  schema.Field("_viewport", &MenuAdjuster::_viewport);
  schema.Field("_menuItemsContainer", &MenuAdjuster::_menuItemsContainer);
  schema.Field("_fadeButton", &MenuAdjuster::_fadeButton);
  schema.Action("SwitchMenu", &MenuAdjuster::SwitchMenu);
  schema.Action("SetScrollRectState", &MenuAdjuster::SetScrollRectState);
}

float MenuAdjuster::MenuTopHeight() const {
  return _menuTop->Height();
}

// `_back` needs two levels above it, this holder and the row around it; neither is checked for
// null.
GameObject& MenuAdjuster::BackHolder() const {
  return *_back->Owner().Parent();
}

// The reset lets each layout set only what differs. Without it the drawer's scale and alignment
// would carry over to a horizontal tablet, whose branch sets neither.
void MenuAdjuster::UpdateLayout() {
  ResetLayout();
  if (IsHorizontal()) {
    ApplyHorizontalLayout();
  } else {
    ApplyVerticalLayout();
  }
  UpdateItems();
}

void MenuAdjuster::ResetLayout() const {
  // A slide that outlived a turn of the screen would switch the column off.
  Tweens::Kill(Owner());
  _fadeButton->SetActive(false);
  SetScale(Owner(), 1);
  BackRow().SetActive(true);
  SetBackRow(kBackRowHeight, 1);
  BackHolder().Find<LayoutGroup>()->SetAlignment(Align::Right);

  // The bottom padding is the one value read back, and it is written back unchanged, so repeated
  // resets give the same result.
  const float bottom = _menuItemsContainer->GetPadding().bottom;
  SetScale(_menuItemsContainer->Owner(), 1);
  _menuItemsContainer->SetAlignment(Align::TopRight);
  _menuItemsContainer->SetPadding({bottom, bottom, s_itemsPaddingRight, bottom});
  _viewport->SetVertical(true);
}

void MenuAdjuster::ApplyVerticalLayout() const {
  // Until the flag is set the sibling order is left alone, and a pass made before then applies
  // everything else.
  if (_isActivationProcessComplete) {
    Owner().SetSiblingIndex(IndexWithout(Owner(), _menuTop->Owner()) + 1);
  }
  Owner().SetActive(false);
  _menuTop->Owner().SetActive(true);
  // Out of the parent's layout, the drawer keeps the size and position given below.
  Owner().Find<LayoutElement>()->SetIgnoreLayout(true);

  RectTransform& rect = RectTransform::Of(Owner());
  rect.SetSize(
      {::ScreenUtils::ScreenWidthUI(DrawerShare(IsTablet()), kCanvasLongSide), kCanvasLongSide});
  rect.SetAnchoredPosition({0, 0});

  _menuItemsContainer->SetAlignment(Align::TopLeft);
  if (IsTablet()) {
    SetMenuWidth(kTabletDrawerScale * s_phoneMenuWidth);
    SetBackRow(kTabletDrawerScale * kPhoneBackRowHeight, kTabletDrawerScale);
    BackHolder().Find<LayoutGroup>()->SetAlignment(Align::Left);
  }
  SetScale(_menuItemsContainer->Owner(), IsTablet() ? kTabletDrawerScale : kPhoneDrawerScale);
  _menuItemsContainer->SetPadding(&Padding::top,
                                  IsTablet() ? s_itemsVerticalPaddingTop : kPhoneDrawerPaddingTop);
  _menuItemsContainer->SetPadding(&Padding::left, IsTablet() ? 0 : kPhoneDrawerPaddingLeft);
  // `ResetLayout` shows the row again before the next layout is applied.
  BackRow().SetActive(false);
}

void MenuAdjuster::ApplyHorizontalLayout() const {
  // The vertical layout leaves the menu inactive, so it has to be switched on again here.
  Owner().SetActive(true);
  if (_isActivationProcessComplete) {
    Owner().SetSiblingIndex(0);
  }
  _menuTop->Owner().SetActive(false);
  Owner().Find<LayoutElement>()->SetIgnoreLayout(false);

  if (IsTablet()) {
    SetMenuWidth(s_tabletMenuWidth);
    _menuItemsContainer->SetPadding(&Padding::top, s_itemsHorizontalPaddingTop);
    return;
  }
  // The menu is drawn for a canvas that is 1080 high, and a phone's is lower.
  const float scale = kCanvasLongSide / ::ScreenUtils::ScreenWidthUI();
  // If `ScreenWidthUI()` gives 1920, the scale is 0.75, the menu 477 wide and the back row 162
  // high. The least width takes over only beyond 5724.
  SetMenuWidth(std::max(scale * s_phoneMenuWidth, kLeastMenuWidth));
  SetBackRow(scale * kPhoneBackRowHeight, scale);
  BackHolder().Find<LayoutGroup>()->SetAlignment(Align::Left);
  SetScale(_menuItemsContainer->Owner(), scale);
  _menuItemsContainer->SetAlignment(Align::TopLeft);
  _menuItemsContainer->SetPadding(&Padding::top, s_itemsHorizontalPhonePaddingTop);
}

// With the minimum equal to the preferred width, the parent's layout cannot squeeze the menu.
void MenuAdjuster::SetMenuWidth(float width) const {
  LayoutElement& element = *Owner().Find<LayoutElement>();
  element.SetPreferredWidth(width);
  element.SetMinWidth(width);
}

// Only the holder is scaled, not the row around it, so callers pass a height that already includes
// the scale.
void MenuAdjuster::SetBackRow(float height, float scale) const {
  BackRow().Find<LayoutElement>()->SetMinHeight(height);
  SetScale(BackHolder(), scale);
}

void MenuAdjuster::SwitchMenu() {
  if (IsHorizontal()) {
    return;
  }
  // Read before the slide starts, since the slide changes the active state.
  const bool opens = !Owner().IsActiveSelf();
  if (opens) {
    KXTweener::ShowWithSlide(Owner());
    // Puts the fade button directly before the menu, hence between it and the siblings that come
    // earlier. With the button at 0 and the menu at 3 it moves to 2.
    _fadeButton->SetSiblingIndex(IndexWithout(*_fadeButton, Owner()));
  } else {
    KXTweener::HideWithSlide(Owner());
  }
  _fadeButton->SetActive(opens);
  UpdateItems();
}

void MenuAdjuster::UpdateItems() const {
  const float reach = PointerReach();
  // `UpdateLayout` gets here with the drawer switched off, so the search must include inactive
  // items.
  for (const auto& item : Owner().FindAllInChildren<MenuItemAdjuster>(Search::All)) {
    // The reach goes first because the item's layout reads it.
    item->SetPointerReach(reach);
    item->UpdateLayoutManually();
  }
}

/// Beside the pages the layout sizes the menu, later in the frame; a drawer is sized at once.
float MenuAdjuster::DrawerWidth() const {
  if (IsHorizontal()) {
    return Owner().Find<LayoutElement>()->PreferredWidth();
  }
  return RectTransform::Of(Owner()).Width();
}

/// From an item's left edge to the menu's right one, in the items' own units, which are scaled.
float MenuAdjuster::PointerReach() const {
  const float scale = _menuItemsContainer->Owner().LocalScale().x;
  // A width of 477 at a scale of 0.75 is 636 item units; a left padding of 20 leaves 616. The
  // padding is already in those units and is not divided.
  return (DrawerWidth() / scale) - _menuItemsContainer->GetPadding().left;
}

// Needs the container's final height, so it belongs after the items are laid out. The result lasts
// until the next `UpdateLayout`, which turns scrolling on again. Items exactly as high as the
// viewport still scroll.
void MenuAdjuster::SetScrollRectState() const {
  const float itemsHeight = RectTransform::Of(_menuItemsContainer->Owner()).Height();
  _viewport->SetVertical(itemsHeight >= _viewport->Viewport().Height());
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
