/*
 * Computes an object's rectangle from anchors, pivot and size delta, relative to the rectangle of
 * its parent. The setters store their values and end in `Refresh`, which moves the object, passes
 * a changed rectangle down to the children and announces a new size. An announcement marks the
 * layout dirty and calls the resize listeners, which may set sizes again. The key readers for
 * anchor, size and margin mostly just store, and leave the refresh to the schema's check.
 */
#include "engine/ui/layout/RectTransform.h"

#include <array>
#include <string_view>

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr int kBeforeAllComponents = -20000;

/// Smaller differences are rounding, and would keep a layout from settling.
constexpr float kSizeTolerance = 0.001F;

// A named pair of anchors, as fractions of the parent from its bottom-left corner.
struct Stretching {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

const std::array<Stretching, 7> kStretchings{{
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5F}, {1, 0.5F}},
    {"stretch-y", {0.5F, 0}, {0.5F, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
}};

Vec2 ReadPoint(const Node& node) {
  return node.IsText() ? PointOf(ReadValue<Align>(node)) : ReadValue<Vec2>(node);
}

Rect ReadAnchors(const Node& node) {
  if (node.IsList() && node.Items().size() == 4) {
    const auto corners = ReadValue<Vec4>(node);
    return {{corners[0], corners[1]}, {corners[2], corners[3]}};
  }
  // Tried before `ReadPoint`, which takes any text for the name of an `Align`.
  for (const Stretching& stretching : kStretchings) {
    if (node.IsText() && node.Text() == stretching.name) {
      return {stretching.min, stretching.max};
    }
  }
  const Vec2 point = ReadPoint(node);
  return {point, point};
}

}  // namespace

void RectTransform::Describe(Schema<RectTransform>& schema) {
  schema.Key("anchor", &RectTransform::ReadAnchor);
  schema.Key("pivot", [](RectTransform& rect, const Node& node) { rect._pivot = ReadPoint(node); });
  schema.Key("position", [](RectTransform& rect, const Node& node) {
    rect.SetAnchoredPosition(ReadValue<Vec2>(node));
  });
  schema.Key("size", [](RectTransform& rect, const Node& node) {
    const auto size = ReadValue<Vec2>(node);
    rect.ReadSize(Axis::Horizontal, size.x);
    rect.ReadSize(Axis::Vertical, size.y);
  });
  schema.Key("width", [](RectTransform& rect, const Node& node) {
    rect.ReadSize(Axis::Horizontal, node.AsFloat());
  });
  schema.Key("height", [](RectTransform& rect, const Node& node) {
    rect.ReadSize(Axis::Vertical, node.AsFloat());
  });
  schema.Key("margin", &RectTransform::ReadMargin);
  schema.Shorthand("anchor");
  schema.Check(&RectTransform::Refresh);
  schema.Copied(&RectTransform::_anchorMin);
  schema.Copied(&RectTransform::_anchorMax);
  schema.Copied(&RectTransform::_pivot);
  schema.Copied(&RectTransform::_sizeDelta);
  schema.Copied(&RectTransform::_size);
  schema.Copied(&RectTransform::_anchorPoint);
  schema.Copied(&RectTransform::_rectKnownToChildren);
  schema.Copied(&RectTransform::_hasWidth);
  schema.Copied(&RectTransform::_hasHeight);
}

void RectTransform::ReadAnchor(const Node& node) {
  const Rect anchors = ReadAnchors(node);
  _anchorMin = anchors.min;
  _anchorMax = anchors.max;
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    if (IsStretched(axis)) {
      // A delta of 0 fills the space between the anchors. It also counts as a given size, so
      // `SuggestSize` leaves it alone. A size has to be read after the anchor, or it is
      // overwritten here.
      ReadSize(axis, 0);
    }
  }
}

void RectTransform::ReadSize(Axis axis, float size) {
  Along(_sizeDelta, axis) = size;
  (axis == Axis::Horizontal ? _hasWidth : _hasHeight) = true;
}

// Needs the final anchors and pivot, as it computes from both. Margins of 30 left and 10 right
// with pivot 0.5 give a delta of -40 and a position of 30 - 20 = 10. Axes that do not stretch keep
// their size and position.
void RectTransform::ReadMargin(const Node& node) {
  if (_anchorMin == _anchorMax) {
    node.Fail("a margin needs an anchor that stretches");
  }
  const Padding margin = Padding::Read(node);
  const Vec2 lower(margin.left, margin.bottom);
  Vec2 position = AnchoredPosition();
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    if (IsStretched(axis)) {
      ReadSize(axis, -margin.Total(axis));
      Along(position, axis) = Along(lower + _sizeDelta * _pivot, axis);
    }
  }
  SetAnchoredPosition(position);
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (const Ref<RectTransform> existing = object.Find<RectTransform>()) {
    return *existing;
  }
  RectTransform& added = *object.Add<RectTransform>();
  added.Refresh();
  return added;
}

void RectTransform::SetSize(Vec2 size) {
  // The delta is what the size has beyond the stretch between the anchors: 300 in a parent of 400
  // with anchors 0 and 1 is stored as -100.
  SetSizeDelta(size - (_anchorMax - _anchorMin) * ParentRect().Size());
}

void RectTransform::SetSize(Axis axis, float size) {
  ReadSize(axis, size - Along((_anchorMax - _anchorMin) * ParentRect().Size(), axis));
  Refresh();
}

// Fills in only what was not given. With width 200 given, a suggestion of 100 by 50 in proportion
// becomes 200 by 100. The result then counts as given itself, so later suggestions change nothing.
void RectTransform::SuggestSize(Vec2 size, bool inProportion) {
  if ((_hasWidth && _hasHeight) || size.x <= 0 || size.y <= 0) {
    return;
  }
  // On a stretched axis the delta is not the width, so it cannot serve as the scale.
  if (inProportion && _hasWidth && !IsStretched(Axis::Horizontal)) {
    size *= _sizeDelta.x / size.x;
  } else if (inProportion && _hasHeight && !IsStretched(Axis::Vertical)) {
    size *= _sizeDelta.y / size.y;
  }
  SetSizeDelta({_hasWidth ? _sizeDelta.x : size.x, _hasHeight ? _sizeDelta.y : size.y});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  _hasWidth = true;
  _hasHeight = true;
  Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Refresh();
  // A new pivot leaves the size as it is unless something else changed, so `Refresh` would not ask
  // for a layout, yet `PlaceFromEdge` depends on the pivot.
  Layout::MarkDirty(Owner());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets -10 and 30 with pivot 0.5 give position 10 and size delta 40. The position may be set
  // before the refresh, which preserves it when the anchor point moves.
  SetAnchoredPosition(min + (max - min) * _pivot);
  SetSizeDelta(max - min);
}

void RectTransform::Stretch() {
  _anchorMin = Vec2(0);
  _anchorMax = Vec2(1);
  SetOffsets({}, {});
}

void RectTransform::PlaceFromEdge(Axis axis, float inset, float size) {
  const bool horizontal = axis == Axis::Horizontal;
  Along(_anchorMin, axis) = horizontal ? 0 : 1;
  Along(_anchorMax, axis) = horizontal ? 0 : 1;
  if (horizontal) {
    SetAnchoredX(inset + size * _pivot.x);
  } else {
    // y points up, so going down from the top edge is negative: inset 10, size 40 and pivot 0.5
    // give -30, where the horizontal case gives 30.
    SetAnchoredY(-inset - size * (1 - _pivot.y));
  }
  SetSize(axis, size);
}

Rect RectTransform::ParentRect() const {
  const Ref<GameObject> parent = Owner().Parent();
  const Ref<RectTransform> rect = parent ? parent->Find<RectTransform>() : nullptr;
  return rect ? rect->LocalRect() : Rect();
}

int RectTransform::ExecutionOrder() const {
  return kBeforeAllComponents;
}

void RectTransform::WhenCreated() {
  Refresh();
  Layout::MarkDirty(Owner());
}

void RectTransform::WhenParentChanged(bool keptWorldPlace) {
  if (keptWorldPlace) {
    // With the anchor point already that of the new parent, `Refresh` finds no change there and
    // does not move the object. Otherwise it carries the anchored position over to the new parent.
    _anchorPoint = AnchorPointIn(ParentRect());
  }
  Refresh();
}

void RectTransform::WhenChildrenChanged() {
  Layout::MarkDirty(Owner());
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
  return parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Refresh() {
  const Rect parent = ParentRect();
  if (const Vec2 anchorPoint = AnchorPointIn(parent); anchorPoint != _anchorPoint) {
    // Read against the old anchor point, before that is replaced, then applied to the new one.
    const Vec2 position = AnchoredPosition();
    _anchorPoint = anchorPoint;
    SetAnchoredPosition(position);
  }
  const Vec2 size = (_anchorMax - _anchorMin) * parent.Size() + _sizeDelta;
  const bool resized = glm::distance(size, _size) > kSizeTolerance;
  // Stored before anyone is told, so that a listener which sets the same size again ends the
  // recursion.
  _size = size;
  // Compares the whole rectangle, since a new pivot can shift it for the children without any
  // change of size.
  if (const Rect rect = LocalRect(); rect != _rectKnownToChildren) {
    _rectKnownToChildren = rect;
    RefreshChildren();
  }
  // Comes last, so listeners find the children already refreshed.
  if (resized) {
    AnnounceResize();
  }
}

void RectTransform::RefreshChildren() {
  for (const Ref<GameObject>& child : Owner().Children()) {
    if (const Ref<RectTransform> rect = child ? child->Find<RectTransform>() : nullptr) {
      rect->Refresh();
    }
  }
}

void RectTransform::AnnounceResize() {
  if (!Owner().IsActive()) {
    return;
  }
  Layout::MarkDirty(Owner());
  for (const Ref<IResizeListener>& listener : Owner().FindAll<IResizeListener>()) {
    // Tested just before each call, as an earlier listener may have disabled or destroyed this
    // one.
    if (listener && listener.As<Component>()->IsActiveAndEnabled()) {
      Guarded([&] { listener->WhenResized(); });
    }
  }
}

void Codec<Ref<RectTransform>>::Read(const Node& node, Ref<RectTransform>& value,
                                     ReadOrigin origin) {
  const auto object = ReadValue<Ref<GameObject>>(node, origin);
  // Naming an object is enough: it gets a rectangle if it has none.
  value = object ? &RectTransform::Of(*object) : nullptr;
}

void Codec<Ref<RectTransform>>::Remap(Ref<RectTransform>& value, const CopyMap& map) {
  Ref<Component> component = value;
  RemapValue(component, map);
  value = component.As<RectTransform>();
}

}  // namespace engine
