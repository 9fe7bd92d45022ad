#pragma once

#include "engine/ui/events/Handlers.h"
#include "minigames/newer/frame/Item.h"

namespace Gameplay::Mission {

/// What a dragged item touches: no target, its own, or only those of others.
enum class TypeItemStatus { Neutral, IsTarget, IsNotTarget };
enum class TypeItemMovement { Drag, Back, InTarget, Stationary };

/// An item that is dragged onto its own `Target`, and flies back from anywhere else.
class Dragging : public Item, public IPointerDown, public IDrag, public IPointerUp {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// Lets go of it where it is, if it is being dragged.
  void Drop();

  /// Kept up to date by the targets.
  TypeItemStatus TItemStatus = TypeItemStatus::Neutral;

 private:
  void click();
  void BackAnim();
  void ReturnItemState();

  Vec3 _startPosition;
  Vec2 _clickPosition;
  Sequence _seq;
  float _timeReturn = 0.3F;
  TypeItemMovement _tItemMovement = TypeItemMovement::Stationary;
};

}  // namespace Gameplay::Mission
