/*
 * Turns pointer events into row movement, clicks and snaps. `CreateScrollView` builds the holders
 * and places the items; from then on a press is remembered in `touchReleased`, a drag in
 * `isMoving`, and the release decides between a click, a fetch and a throw. Both the fetch and the
 * throw end in `MoveToMenuItemOnTap`, which names the new middle item before the row has moved.
 * Snaps are measured in the world, where the middle is 0, while dragging works on the anchored
 * position of `scrollRect`.
 */
#include "foundations/carousel/SnapCarousel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/audio/AudioManager.h"
#include "foundations/audio/SoundEffect.h"
#include "foundations/screen/ScreenUtils.h"

namespace CoreUtils::CustomScrollView {

namespace {

constexpr float kSnapSeconds = 1;
/// In heights of the view.
constexpr float kCentreRadius = 0.08499998F;
constexpr float kShortestThrow = 0.1F;
/// In widths of the screen. A finger that jumps farther at once is another finger.
constexpr float kDragStartRadius = 0.2F;
constexpr float kThrowSeconds = 0.5F;
constexpr float kLongestThrowInItems = 3;

template <class T>
T& FindOrAdd(GameObject& object) {
  const Ref<T> found = object.Find<T>();
  return found ? *found : *object.Add<T>();
}

// `TurnRing` uses the canvas and the group of each item without checking for them, so both are
// added here.
void GiveOwnCanvas(GameObject& item, int sortingOrder) {
  FindOrAdd<CanvasGroup>(item);
  auto& canvas = FindOrAdd<Canvas>(item);
  canvas.SetOverrideSorting(true);
  canvas.SetSortingLayer(SortingLayer::Default);
  canvas.SetSortingOrder(sortingOrder);
}

}  // namespace

void SnapCarousel::CreateScrollView(const std::vector<Ref<GameObject>>& listOfMenuItems,
                                    float spacing) {
  audioSourceManager = *SoundManager::Audio::AudioManager::audioController;
  scrollShortAC = Assets::TryLoad<AudioClip>("mm_scroll_short");
  scrollLongAC = Assets::TryLoad<AudioClip>("mm_scroll_long");
  spaceBtwObjects = spacing;
  // This makes `scrollRect`, which `SetupScoll` gives the items as their parent.
  CreateHolders();
  SetUpCanvas();
  SetupScoll(listOfMenuItems);
}

void SnapCarousel::CreateHolders() {
  const Ref<GameObject> scrollRectParent = GameObject::Create("ScrollView_main", Owner());
  RectTransform::Of(*scrollRectParent).Stretch();
  scrollRectParent->Add<CanvasGroup>();
  // Unseen, it lets a drag begin between the items.
  scrollRectParent->Add<Image>()->SetColor(Color::Clear());
  scrollRect = RectTransform::Of(*GameObject::Create("ScrollView_rect", scrollRectParent));
}

void SnapCarousel::SetUpCanvas() {
  auto& canvas = FindOrAdd<Canvas>(Owner());
  canvas.SetMode(CanvasMode::Camera);
  canvas.SetSortingOrder(_style.sortingOrder);
  auto& scaler = FindOrAdd<CanvasScaler>(Owner());
  scaler.SetReferenceResolution(Vec2(ScreenUtils::kCanvasHeight));
  scaler.SetMatch(orientation == Orientation::Horizontal ? CanvasScaler::kMatchHeight
                                                         : CanvasScaler::kMatchWidth);
}

void SnapCarousel::SetupScoll(const std::vector<Ref<GameObject>>& items) {
  if (items.empty()) {
    return;
  }
  const Vec2 onwards = orientation == Orientation::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
  scrollItems = items;
  Vec2 place;
  for (const Ref<GameObject>& item : items) {
    item->SetParent(scrollRect->Owner(), Keep::LocalPlace);
    item->SetName(std::to_string(item->SiblingIndex() + 1));
    RectTransform& rect = RectTransform::Of(*item);
    rect.SetAnchoredPosition(place);
    place += onwards * StrideOf(rect);
    GiveOwnCanvas(*item, _style.itemSortingOrder);
  }
  nearestObjectInCenter = items.front();
  distanceBtwContents = StrideOf(RectTransform::Of(*items.front())).x;
}

Vec2 SnapCarousel::StrideOf(const RectTransform& item) const {
  // Items 200 wide with a spacing of 20 stand 220 apart, or 20 apart when the spacing is between
  // centres.
  return (_style.spacesCentres ? Vec2() : item.Size()) + spaceBtwObjects;
}

Ref<GameObject> SnapCarousel::OnTappedScrollView(Ref<GameObject> touchedObject,
                                                 bool moveToAnother) {
  Ref<GameObject> item = std::move(touchedObject);
  // The finger may be on a child deep inside an item, so this climbs until a known item or the top
  // is reached.
  while (item && std::ranges::count(scrollItems, item) == 0) {
    item = item->Parent();
  }
  if (!item) {
    return nullptr;
  }
  // `nearestObjectInCenter` is set when a snap begins, so the distance tells whether the item has
  // arrived. One still on its way gives an empty result.
  if (item == nearestObjectInCenter &&
      glm::length(Vec2(item->Position())) < ScreenUtils::ScreenHeight(kCentreRadius)) {
    return item;
  }
  if (moveToAnother) {
    MoveToMenuItemOnTap(*item);
  }
  return nullptr;
}

void SnapCarousel::OnPointerDown(const PointerEvent& event) {
  if (!touchEnabled) {
    return;
  }
  if (const Ref<GameObject> item = OnTappedScrollView(event.under)) {
    touchReleased = false;
    OnInnerItemPressed(event.under);
    OnItemPressed(item);
  }
}

void SnapCarousel::OnDragPrepare(PointerEvent& event) {
  startTouchPos = event.position;
  prevPosition = event.position;
  _swiped = false;
}

void SnapCarousel::OnDrag(const PointerEvent& event) {
  if (!touchEnabled) {
    return;
  }
  _swiped = true;
  if (isMoving) {
    HandleMoveLogic(event);
  } else if (glm::distance(event.position, startTouchPos) < kDragStartRadius * Screen::Size().x) {
    HandlePressLogic(event);
  }
  prevPosition = event.position;
}

void SnapCarousel::OnPointerUp(const PointerEvent& event) {
  if (!touchEnabled) {
    return;
  }
  const bool wasPressed = !std::exchange(touchReleased, true);
  // A swipe too quick for the row to follow still ends far from where it began, over another item.
  const bool swiped = std::exchange(_swiped, false);
  // A release after a drag is a throw, and it must not go on to count as a tap.
  if (isMoving) {
    HandleReleaseLogic();
    return;
  }
  if (wasPressed) {
    OnItemReleased(OnTappedScrollView(event.under));
    OnInnerItemReleased(event.under);
  }
  if (swiped) {
    return;
  }
  // A press on the middle item ends in a click. Without one, the item under the finger, if there
  // is one, is fetched, even if it is still sliding in.
  if (wasPressed) {
    OnItemClicked(OnTappedScrollView(event.under));
    OnInnerItemClicked(event.under);
  } else {
    OnTappedScrollView(event.under, /*moveToAnother=*/true);
  }
}

// A drag that began on a button in the row ends without a pointer-up.
void SnapCarousel::OnDragEnd(const PointerEvent& /*event*/) {
  if (isMoving) {
    HandleReleaseLogic();
  }
}

void SnapCarousel::HandlePressLogic(const PointerEvent& event) {
  // A snap that went on would pull the row from under the finger.
  Tweens::Kill(scrollRect->Owner());
  _fling.Restart();
  isMoving = true;
  // The finger's lead over the row is held through the drag: finger 500 and row 120 give 380, so a
  // finger at 530 puts the row at 150.
  scrollingDelta = Along(event.position - scrollRect->AnchoredPosition(), ScrollAxis());
}

void SnapCarousel::HandleMoveLogic(const PointerEvent& event) {
  // The first move of the row takes back the press, and the exchange makes sure that this is
  // reported once.
  if (!std::exchange(touchReleased, true)) {
    OnInnerItemReleased(event.under);
    OnItemReleased(OnTappedScrollView(event.under));
  }
  MoveParalaxLayer(event);
}

void SnapCarousel::MoveParalaxLayer(const PointerEvent& event) {
  Vec2 place;
  Along(place, ScrollAxis()) = Along(event.position, ScrollAxis()) - scrollingDelta;
  scrollRect->SetAnchoredPosition(place);
  _fling.GatherTouchMove(event.position - prevPosition);
}

void SnapCarousel::HandleReleaseLogic() {
  // An empty step adds the time since the last move. A finger held still for 0.6 seconds before it
  // lets go thus passes the meter's limit and throws nothing.
  _fling.GatherTouchMove({});
  // Cleared here so that a drag end arriving after the pointer-up does not throw again.
  isMoving = false;
  const std::vector<Ref<GameObject>> items = scrollRect->Owner().Children();
  if (items.empty()) {
    return;
  }
  const float aim = AimOfThrow();
  const auto miss = [this, aim](const Ref<GameObject>& item) {
    return std::abs(WorldPlaceOf(*item) - aim);
  };
  MoveToMenuItemOnTap(*std::ranges::min(items, {}, miss));
}

float SnapCarousel::AimOfThrow() const {
  const float speed = Along(_fling.CalculateTouchMoveVelocity(), ScrollAxis());
  const float longest = kLongestThrowInItems * distanceBtwContents;
  // At 2000 pixels per second this is 1000, cut to 600 when items are 200 apart.
  const float pixels = std::clamp(kThrowSeconds * speed, -longest, longest);
  const float reach =
      Along(Camera::Main()->ScreenToWorld(Screen::Size() / 2.0F + pixels), ScrollAxis());
  // A throw to the right brings in what lies to the left, hence the sign. A weak one aims at 0, so
  // the item nearest the middle snaps back.
  return std::abs(reach) < ScreenUtils::ScreenHeight(kShortestThrow) ? 0 : -reach;
}

void SnapCarousel::MoveToMenuItemOnTap(GameObject& item) {
  // Read before the slide starts, while the item's place still tells how far the row has to go.
  const bool isNear = std::abs(WorldPlaceOf(item)) < Along(ScreenUtils::ScreenSize(), ScrollAxis());
  SoundManager::Audio::SoundEffect::PlaySound(audioSourceManager,
                                              isNear ? scrollShortAC : scrollLongAC);

  nearestObjectInCenter = item;
  SlideToMiddle(item);
  OnItemWillBeShown(item);
}

void SnapCarousel::SlideToMiddle(const GameObject& item) const {
  Vec2 shift;
  Along(shift, ScrollAxis()) = -WorldPlaceOf(item);
  // The move is relative, so one left running would add its own shift to the new one.
  Tweens::Kill(scrollRect->Owner());
  Tweens::MoveBy(scrollRect->Owner(), Vec3(shift, 0), kSnapSeconds).Eased(GetEase());
}

Axis SnapCarousel::ScrollAxis() const {
  return orientation == Orientation::Horizontal ? Axis::Horizontal : Axis::Vertical;
}

float SnapCarousel::WorldPlaceOf(const GameObject& item) const {
  return Along(Vec2(item.Position()), ScrollAxis());
}

}  // namespace CoreUtils::CustomScrollView
