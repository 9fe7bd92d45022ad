#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/content/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/Handlers.h"
#include "minigames/older/items/ItemLayers.h"
#include "services/sounds/MissionSounds.h"

class ItemSoundController;

/// An item that a finger picks up and brings to its target. Let go anywhere else, it flies back.
/// Only one that is tagged "Item" follows the finger; others are placed by a tap or a touch of
/// their target.
class Dragging : public Component, public IPointerDown, public IPointerUp, public IDrag {
 public:
  static void Describe(Schema<Dragging>& schema);

  /// Drops into view by `positionY` units. A grab ends the drop.
  void ShowItem(float time, float positionY);
  void GetPosition(Vec3 position) { StartLocalPosition = position; }

  /// Places the item, once and for all.
  void Right();
  bool IsPlaced() const { return _onRight; }
  void BackPoint();
  void SetStartLayer() const { _layers.Restore(); }

  /// Flies to the snap point, and is swapped there for `obj` if that is given.
  void MoveToPosition(const Ref<GameObject>& obj);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Ref<GameObject> MagnitPoint;
  Vec3 StartLocalPosition;     ///< Where it rests.
  bool Tap = false;            ///< The finger has moved since the item last did.
  bool AnimationStart = true;  ///< Free to follow the finger and to fly back.
  bool Switch = true;          ///< Neither placed nor flying back.
  std::vector<Ref<Collider>> Target;
  Event<> OnRight;
  Event<> OnFall;  ///< Let go on something that is not its target.

 protected:
  void WhenAwake() override;
  void EachFrame() override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerStayed(Collider& other) override;
  void WhenTriggerExited(Collider& other) override;

 private:
  bool IsTarget(const Collider& collider) const;
  bool IsCaughtByMagnet(const Collider& touched) const;
  void DownAnim();
  void PointerUp();
  void EnableBox();
  void EnableSwitch();

  static constexpr float _return = 0.3F;  ///< Seconds of the flight back.

  bool _tapUp = false;  ///< Placed when let go on its target, not at the first touch.
  Ref<ItemSoundController> _itemSoundController;

  ItemLayers _layers;
  bool _click = false;
  bool _wrong = false;
  bool _go = false;
  bool _onRight = false;
  bool _pointUp = false;
  Vec2 _clickPosition;
  Vec2 _pointerPosition;
  Vec3 _scale;
  Tween _sequence;  ///< The pulse of a press, or the flight back.
  Tween _seq;       ///< The drop into view.
  Ref<Collider> _collider2D;
  Ref<MissionSounds> _missionSounds;
};

/// Lets any object fall by `distance` units, a little too far and back, in two moves of `seconds`.
Tween DropIntoView(GameObject& object, float seconds, float distance);
