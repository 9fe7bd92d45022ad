#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/tween/Ease.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/layout/Alignment.h"
#include "foundations/carousel/FlingMeter.h"

namespace engine {
class AudioClip;
class RectTransform;
}  // namespace engine

namespace CoreUtils::CustomScrollView {

/// A row of items that a finger drags and throws, and that snaps one to the middle. A tap on that
/// one is a click; a tap on another fetches it. A horizontal row is an endless ring. Its object has
/// a canvas and a scaler, and the main camera is centred on the origin.
class MenuScrollview : public Component, public IDrag, public IPointerDown, public IPointerUp {
 public:
  enum class Orientation { Vertical, Horizontal };
  enum class ScrollEase { BackOut, SineOut };

  static void Describe(Schema<MenuScrollview>& schema);

  /// Once. It renames the items "1", "2" and so on. Touch stays off until it is enabled.
  void CreateScrollView(const std::vector<Ref<GameObject>>& listOfMenuItems, float spaceBtwObjects);
  void SetTouchEnabled(bool enabled) { _touchEnabled = enabled; }

  /// The item that the object is part of, if that item rests in the middle. Any other is fetched
  /// when `moveToAnother` is set.
  Ref<GameObject> OnTappedScrollView(Ref<GameObject> touchedObject, bool moveToAnother = false);
  /// Without a sound. `speedMove` is seconds per item.
  void ScrollToItem(const Ref<GameObject>& menuItemGO, bool withAnimation, float speedMove = 0.3F);

  Ref<GameObject> GetCurrentObjectInCenter() const { return nearestObjectInCenter; }
  /// Empty beyond the ends of the row.
  Ref<GameObject> GetObjectRelativeToCenter(int relativeIndex) const;
  /// These wrap around.
  Ref<GameObject> GetNextObjectToCenter() const { return Neighbour(1); }
  Ref<GameObject> GetPreviousObjectToCenter() const { return Neighbour(-1); }

  void OnDrag(const PointerEvent& event) override;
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
  /// About the item in the middle, and the very object in it that is under the finger. Either may
  /// be empty.
  virtual void OnItemClicked(const Ref<GameObject>& menuItem) = 0;
  virtual void OnItemPressed(const Ref<GameObject>& /*menuItem*/) {}
  virtual void OnItemReleased(const Ref<GameObject>& /*menuItem*/) {}
  virtual void OnInnerItemClicked(const Ref<GameObject>& /*innerItem*/) {}
  virtual void OnInnerItemPressed(const Ref<GameObject>& /*innerItem*/) {}
  virtual void OnInnerItemReleased(const Ref<GameObject>& /*innerItem*/) {}

  void EachFrame() override;

 private:
  Axis ScrollAxis() const;
  float WorldPlaceOf(const GameObject& item) const;
  Ease GetEase() const { return scrollEase == ScrollEase::SineOut ? Ease::OutSine : Ease::OutBack; }
  Ref<GameObject> Neighbour(int step) const;

  void CreateHolders();
  void SetUpCanvas();
  void SetupScoll(const std::vector<Ref<GameObject>>& items);

  void HandlePressLogic(const PointerEvent& event);
  void HandleMoveLogic(const PointerEvent& event);
  void HandleReleaseLogic();
  /// The place along the axis, in the world, that the throw brings to the middle.
  float AimOfThrow() const;
  void MoveToMenuItemOnTap(GameObject& item);

  float _spaceBtwObjects = 0;
  FlingMeter _fling;
  Vec2 _startTouchPos;
  Vec2 _prevPosition;
  float _scrollingDelta = 0;
  bool _touchEnabled = false;
  bool _isMoving = false;
  /// False while a finger rests on the item in the middle.
  bool _touchReleased = true;
};

}  // namespace CoreUtils::CustomScrollView
