/*
 * Objects marked dirty are gathered under their topmost group and laid out together in the layout
 * phase. `MarkDirty` fills the shared list, `UpdateAll` empties it in rounds, and `RebuildNow`
 * walks each tree twice, once for each axis. `Measure` is what controllers use to learn the wishes
 * of an object's elements.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/App.h"

namespace engine {
namespace {

/// Arranging changes sizes, which asks for another round. Controllers that disagree about a size
/// would go on for ever.
constexpr int kMostRounds = 4;

template <class T, class Visit>
void ForEachEnabled(const GameObject& object, Visit visit) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (T* found = component.IsEnabled() ? dynamic_cast<T*>(&component) : nullptr) {
      visit(*found);
    }
  }
}

bool HasController(const GameObject& object) {
  bool found = false;
  ForEachEnabled<ILayoutController>(object, [&](ILayoutController& /*any*/) { found = true; });
  return found;
}

bool IsGroup(const GameObject& object) {
  bool found = false;
  ForEachEnabled<ILayoutController>(
      object, [&](ILayoutController& controller) { found |= controller.ArrangesChildren(); });
  return found;
}

// Goes from the parent down, so a child is arranged when its parent has already given it its size
// on this axis.
void ArrangeTree(GameObject& object, Axis axis) {
  // An object has its own size before it shares it out.
  for (const bool children : {false, true}) {
    ForEachEnabled<ILayoutController>(object, [&](ILayoutController& controller) {
      if (controller.ArrangesChildren() == children) {
        Guarded([&] { controller.Arrange(axis); });
      }
    });
  }
  for (const Ref<GameObject>& child : object.Children()) {
    if (child && child->IsActive()) {
      ArrangeTree(*child, axis);
    }
  }
}

/// The opinion of the highest priority, and the largest among equals.
class Vote {
 public:
  void Cast(float value, int priority) {
    // Priority is compared first, then value: 80 at priority 1 beats 120 at priority 0. Without
    // any vote the result stays 0.
    if (value >= 0 && std::pair(priority, value) > std::pair(_priority, _value)) {
      _priority = priority;
      _value = value;
    }
  }
  float Result() const { return _value; }

 private:
  int _priority = std::numeric_limits<int>::min();
  float _value = 0;
};

}  // namespace

Layout::Layout() {
  App::At(Phase::Layout).Subscribe(WeakOwner(this), &Layout::UpdateAll);
}

void Layout::MarkDirty(GameObject& object) {
  GameObject* root = &object;
  // A change in a child can move its siblings and resize the group, so the layout has to start at
  // the topmost of the unbroken chain of groups.
  while (root->Parent() && IsGroup(*root->Parent())) {
    root = root->Parent().Get();
  }
  if (!root->IsActive() || !HasController(*root)) {
    return;
  }
  std::vector<Ref<GameObject>>& dirty = App::Get<Layout>()._dirty;
  if (std::find(dirty.begin(), dirty.end(), root) == dirty.end()) {
    dirty.emplace_back(root);
  }
}

void Layout::RebuildNow(GameObject& object) {
  ArrangeTree(object, Axis::Horizontal);
  // Only after all widths of the tree are final, as heights may depend on them.
  ArrangeTree(object, Axis::Vertical);
}

void Layout::UpdateAll() {
  Layout& layout = App::Get<Layout>();
  // Before the loop, so that what its listeners mark dirty is still laid out in this update.
  layout._starting.Emit();
  for (int round = 0; round < kMostRounds && !layout._dirty.empty(); ++round) {
    // The list is taken out first. Whatever arranging marks dirty goes into a fresh one for the
    // next round and does not disturb this loop.
    for (const Ref<GameObject>& root : std::exchange(layout._dirty, {})) {
      if (root && root->IsActive()) {
        RebuildNow(*root);
      }
    }
  }
  // What is still unsettled after the last round is dropped, not carried into the next update.
  layout._dirty.clear();
}

Signal<>& Layout::Starting() {
  return App::Get<Layout>()._starting;
}

LayoutSize Layout::Measure(const GameObject& object, Axis axis) {
  Vote min;
  Vote preferred;
  Vote flexible;
  ForEachEnabled<ILayoutElement>(object, [&](ILayoutElement& element) {
    // The three values are voted on separately, so the minimum may come from one component and the
    // preferred size from another.
    const LayoutSize size = element.Measure(axis);
    min.Cast(size.min, element.LayoutPriority());
    preferred.Cast(size.preferred, element.LayoutPriority());
    flexible.Cast(size.flexible, element.LayoutPriority());
  });
  return {min.Result(), std::max(min.Result(), preferred.Result()), flexible.Result()};
}

}  // namespace engine
