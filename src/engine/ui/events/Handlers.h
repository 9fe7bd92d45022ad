#pragma once

#include "engine/ui/events/PointerEvent.h"

// What a component implements to hear of pointers. An event goes to the nearest object, from the
// one under the pointer upwards, that has an enabled handler for it, and there to all such
// handlers.
namespace engine {

/// A finger has landed on the object.
class IPointerDown {
 public:
  virtual ~IPointerDown() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The press is over, wherever the finger is. Goes to the object that took the press or the click.
class IPointerUp {
 public:
  virtual ~IPointerUp() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A finger has landed on the object and lifted from it.
class IPointerClick {
 public:
  virtual ~IPointerClick() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A pointer has come over the object or over something in it.
class IPointerEnter {
 public:
  virtual ~IPointerEnter() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// The pointer has left the object, or has lifted.
class IPointerExit {
 public:
  virtual ~IPointerExit() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A press may become a drag of this object, which must be an `IDrag`.
class IDragPrepare {
 public:
  virtual ~IDragPrepare() = default;
  virtual void OnDragPrepare(PointerEvent& event) = 0;
};

/// The finger has moved far enough. Needs an `IDrag` on the same object.
class IDragBegin {
 public:
  virtual ~IDragBegin() = default;
  virtual void OnDragBegin(const PointerEvent& event) = 0;
};

/// Every frame in which a dragging finger moves.
class IDrag {
 public:
  virtual ~IDrag() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

/// The drag is over. Needs an `IDrag` on the same object.
class IDragEnd {
 public:
  virtual ~IDragEnd() = default;
  virtual void OnDragEnd(const PointerEvent& event) = 0;
};

/// A drag has ended over the object.
class IDrop {
 public:
  virtual ~IDrop() = default;
  virtual void OnDrop(const PointerEvent& event) = 0;
};

/// The wheel of a mouse has turned over the object.
class IWheel {
 public:
  virtual ~IWheel() = default;
  virtual void OnWheel(const PointerEvent& event) = 0;
};

/// The object has become the selected one, which a press on it brings about.
class ISelect {
 public:
  virtual ~ISelect() = default;
  virtual void OnSelect() = 0;
};

/// The object is no longer the selected one.
class IDeselect {
 public:
  virtual ~IDeselect() = default;
  virtual void OnDeselect() = 0;
};

/// Every frame while the object is selected.
class ISelectedUpdate {
 public:
  virtual ~ISelectedUpdate() = default;
  virtual void OnSelectedUpdate(NavigationEvent& event) = 0;
};

/// An arrow key, for the selected object.
class INavigate {
 public:
  virtual ~INavigate() = default;
  virtual void OnNavigate(NavigationEvent& event) = 0;
};

/// The submit key, for the selected object.
class ISubmit {
 public:
  virtual ~ISubmit() = default;
  virtual void OnSubmit(NavigationEvent& event) = 0;
};

/// The cancel key, for the selected object.
class ICancel {
 public:
  virtual ~ICancel() = default;
  virtual void OnCancel(NavigationEvent& event) = 0;
};

}  // namespace engine
