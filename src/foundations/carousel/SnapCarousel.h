#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/tween/Ease.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/layout/Alignment.h"
#include "foundations/audio/IAudioPlayer.h"
#include "foundations/carousel/FlingMeter.h"

namespace engine {
class AudioClip;
class RectTransform;
}  // namespace engine

namespace CoreUtils::CustomScrollView {

/// A row of items that a finger drags and throws, and that snaps one to the middle. A tap on that
/// one is a click; a tap on another fetches it. The main camera is centred on the origin.
class SnapCarousel : public Component,
                     public IDragPrepare,
                     public IDrag,
                     public IDragEnd,
                     public IPointerDown,
                     public IPointerUp {
 public:
  enum class Orientation { Vertical, Horizontal };
  enum class ScrollEase { BackOut, SineOut };

  /// Once. It renames the items "1", "2" and so on. Touch stays off until it is enabled.
  void CreateScrollView(const std::vector<Ref<GameObject>>& listOfMenuItems, float spacing);
  void SetTouchEnabled(bool enabled) { touchEnabled = enabled; }

  /// The item that the object is part of, if that item rests in the middle. Any other is fetched
  /// when `moveToAnother` is set.
  Ref<GameObject> OnTappedScrollView(Ref<GameObject> touchedObject, bool moveToAnother = false);
  void OnDragPrepare(PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Orientation orientation = Orientation::Horizontal;
  ScrollEase scrollEase = ScrollEase::BackOut;
  /// Holds the items, and is what moves.
  Ref<RectTransform> scrollRect;
  float distanceBtwContents = 0;
  Ref<GameObject> nearestObjectInCenter;
  Ref<AudioClip> scrollShortAC;
  Ref<AudioClip> scrollLongAC;

 protected:
  struct Style {
    int sortingOrder = 0;
    int itemSortingOrder = 0;
    /// The spacing is measured between the items' centres, not between their edges.
    bool spacesCentres = false;
  };

  explicit SnapCarousel(Style style) : _style(style) {}

  /// A snap has begun to bring it to the middle.
  virtual void OnItemWillBeShown(const Ref<GameObject>& /*menuItem*/) {}

  /// About the item in the middle, and the very object in it that is under the finger. Either may
  /// be empty.
  virtual void OnItemClicked(const Ref<GameObject>& menuItem) = 0;
  virtual void OnItemPressed(const Ref<GameObject>& /*menuItem*/) {}
  virtual void OnItemReleased(const Ref<GameObject>& /*menuItem*/) {}
  virtual void OnInnerItemClicked(const Ref<GameObject>& /*innerItem*/) {}
  virtual void OnInnerItemPressed(const Ref<GameObject>& /*innerItem*/) {}
  virtual void OnInnerItemReleased(const Ref<GameObject>& /*innerItem*/) {}

  Axis ScrollAxis() const;
  Ease GetEase() const { return scrollEase == ScrollEase::SineOut ? Ease::OutSine : Ease::OutBack; }
  float Spacing() const { return spaceBtwObjects; }
  bool IsTouchEnabled() const { return touchEnabled; }

  /// Silently, and without a report.
  void SlideToMiddle(const GameObject& item) const;

 private:
  float WorldPlaceOf(const GameObject& item) const;
  Vec2 StrideOf(const RectTransform& item) const;

  void CreateHolders();
  void SetUpCanvas();
  void SetupScoll(const std::vector<Ref<GameObject>>& items);

  void HandlePressLogic(const PointerEvent& event);
  void HandleMoveLogic(const PointerEvent& event);
  /// Keeps the row under the finger.
  void MoveParalaxLayer(const PointerEvent& event);
  void HandleReleaseLogic();
  /// The place along the axis, in the world, that the throw brings to the middle.
  float AimOfThrow() const;
  void MoveToMenuItemOnTap(GameObject& item);

  Style _style;
  float spaceBtwObjects = 0;
  /// In the order in which they were given, which a ring's children do not keep.
  std::vector<Ref<GameObject>> scrollItems;
  Ref<SoundManager::Audio::IAudioPlayer> audioSourceManager;
  FlingMeter _fling;
  Vec2 startTouchPos;
  Vec2 prevPosition;
  float scrollingDelta = 0;
  bool touchEnabled = false;
  bool isMoving = false;
  /// False while a finger rests on the item in the middle.
  bool touchReleased = true;
  /// The finger has moved since it went down, so letting go is no tap.
  bool _swiped = false;
};

}  // namespace CoreUtils::CustomScrollView
