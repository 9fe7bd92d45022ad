/*
 * What the groups have in common: which children take part, how much room there is within the
 * padding, and where content of a given length starts.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/content/Schema.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
  schema.Key("padding",
             [](LayoutGroup& group, const Node& node) { group._padding = Padding::Read(node); });
  schema.Copied(&LayoutGroup::_padding);
  schema.Field("align", &LayoutGroup::_align);
  schema.Check([](LayoutGroup& group) { RectTransform::Of(group.Owner()); });
}

std::vector<Ref<RectTransform>> LayoutGroup::Members() const {
  std::vector<Ref<RectTransform>> members;
  for (const Ref<GameObject>& child : Owner().Children()) {
    const Ref<RectTransform> rect = child->Find<RectTransform>();
    const Ref<LayoutElement> element = child->Find<LayoutElement>();
    const bool ignored = element && element->IsEnabled() && element->IgnoresLayout();
    // The child's own flag counts, not that of its ancestors, so a group can be measured while it
    // is inactive itself.
    if (rect && child->IsActiveSelf() && !ignored) {
      members.push_back(rect);
    }
  }
  return members;
}

float LayoutGroup::Room(Axis axis) const {
  return Along(RectTransform::Of(Owner()).Size(), axis) - _padding.Total(axis);
}

float LayoutGroup::LeadingShare(Axis axis) const {
  const Vec2 point = PointOf(_align);
  // `PointOf` measures y from the bottom, layout from the top: `Top` has y 1 and so share 0.
  return axis == Axis::Horizontal ? point.x : 1 - point.y;
}

float LayoutGroup::StartOf(float length, Axis axis) const {
  // Room 200, length 120, leading padding 10 and a share of 0.5 give 10 + 80 * 0.5 = 50. Content
  // longer than the room makes the difference negative and sticks out by the same shares.
  return _padding.Leading(axis) + (Room(axis) - length) * LeadingShare(axis);
}

}  // namespace engine
