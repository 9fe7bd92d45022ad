#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/ui/layout/Alignment.h"

namespace engine {

/// How much room something wants along one axis. A negative value is no opinion.
struct LayoutSize {
  float min = -1;
  float preferred = -1;
  /// Its share of the room that is left over.
  float flexible = -1;

  bool operator==(const LayoutSize&) const = default;
};

/// A component with a say in the size that layout gives its object. Call `Layout::MarkDirty`
/// whenever the answer changes.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  /// Heights are asked for after the widths are set. May be asked often.
  virtual LayoutSize Measure(Axis axis) = 0;
  /// Among the elements of one object, the highest with an opinion holds.
  virtual int LayoutPriority() const { return 0; }
};

/// A component that sets the size of its own object or the places of its children.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void Arrange(Axis axis) = 0;
  virtual bool ArrangesChildren() const { return false; }
};

/// Runs the layout controllers before drawing, in those frames and trees where something changed:
/// first all widths from the top down, then all heights.
class Layout : public Object {
 public:
  Layout();

  /// Asks for a new layout of the object and of the groups that it is in.
  static void MarkDirty(GameObject& object);

  /// Lays out the object and all below it at once.
  static void RebuildNow(GameObject& object);

  /// Does at once what is due at the end of the frame, fitting the canvases too.
  static void UpdateAll();

  /// Fires at the start of `UpdateAll`.
  static Signal<>& Starting();

  /// What the object's elements want together. No value is negative.
  static LayoutSize Measure(const GameObject& object, Axis axis);

 private:
  std::vector<Ref<GameObject>> _dirty;
  Signal<> _starting;
};

/// A component that takes part in layout: the layout is redone when it comes, goes or changes.
class LayoutComponent : public Component {
 protected:
  void WhenEnabled() override { MarkLayoutDirty(); }
  void WhenDisabled() override { MarkLayoutDirty(); }
  void MarkLayoutDirty() { Layout::MarkDirty(Owner()); }

  template <class T>
  void SetLayoutValue(T& member, const T& value) {
    if (member != value) {
      member = value;
      MarkLayoutDirty();
    }
  }
};

}  // namespace engine
