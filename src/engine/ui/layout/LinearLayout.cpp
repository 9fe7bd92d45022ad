/*
 * Lays children out one after the other along the group's own direction and each by itself across
 * it. Measuring and arranging both go through `MeasureMember`, so the group asks for just the
 * sizes that it later hands out. `Place` then sets the final position, and leaves alone the size
 * of children that the group does not control.
 */
#include "engine/ui/layout/LinearLayout.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/core/Maths.h"

namespace engine {

void LinearLayout::Describe(Schema<LinearLayout>& schema) {
  schema.Base<LayoutGroup>();
  schema.Field("spacing", &LinearLayout::_spacing);
  schema.Field("controlWidth", &LinearLayout::_controlWidth);
  schema.Field("controlHeight", &LinearLayout::_controlHeight);
  schema.Field("expandWidth", &LinearLayout::_expandWidth);
  schema.Field("expandHeight", &LinearLayout::_expandHeight);
}

void LinearLayout::SetControl(bool width, bool height) {
  SetLayoutValue(_controlWidth, width);
  SetLayoutValue(_controlHeight, height);
}

void LinearLayout::SetExpand(bool width, bool height) {
  SetLayoutValue(_expandWidth, width);
  SetLayoutValue(_expandHeight, height);
}

LayoutSize LinearLayout::Measure(Axis axis) {
  std::vector<LayoutSize> sizes;
  for (const Ref<RectTransform>& member : Members()) {
    sizes.push_back(MeasureMember(*member, axis));
  }
  LayoutSize total = Combine(sizes, axis);
  // The gaps are already in the total; padding is not shared out, so `flexible` stays as it is.
  total.min += GetPadding().Total(axis);
  total.preferred += GetPadding().Total(axis);
  return total;
}

void LinearLayout::Arrange(Axis axis) {
  if (RunsAlong(axis)) {
    ArrangeAlong(axis);
  } else {
    ArrangeAcross(axis);
  }
}

bool LinearLayout::Controls(Axis axis) const {
  return axis == Axis::Horizontal ? _controlWidth : _controlHeight;
}

LayoutSize LinearLayout::MeasureMember(const RectTransform& member, Axis axis) const {
  const float own = Along(member.SizeDelta(), axis);
  LayoutSize size =
      Controls(axis) ? Layout::Measure(member.Owner(), axis) : LayoutSize{own, own, 0};
  if (axis == Axis::Horizontal ? _expandWidth : _expandHeight) {
    // Expanding raises the share to at least 1 but keeps a larger one.
    size.flexible = std::max(size.flexible, 1.0F);
  }
  return size;
}

LayoutSize LinearLayout::Combine(const std::vector<LayoutSize>& sizes, Axis axis) const {
  const bool along = RunsAlong(axis);
  // Along the direction lengths add up; across it the largest child decides.
  const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
  // Three members with spacing 10 have two gaps, 20. An empty group must not reach `size() - 1`,
  // which would wrap around.
  const float gaps = along && !sizes.empty() ? _spacing * static_cast<float>(sizes.size() - 1) : 0;
  LayoutSize total{gaps, gaps, 0};
  for (const LayoutSize& size : sizes) {
    total.min = join(total.min, size.min);
    total.preferred = join(total.preferred, size.preferred);
    total.flexible = join(total.flexible, size.flexible);
  }
  return total;
}

void LinearLayout::ArrangeAlong(Axis axis) {
  const std::vector<Ref<RectTransform>> members = Members();
  std::vector<LayoutSize> sizes;
  sizes.reserve(members.size());
  for (const Ref<RectTransform>& member : members) {
    sizes.push_back(MeasureMember(*member, axis));
  }
  const LayoutSize total = Combine(sizes, axis);
  // How far all members grow from minimum to preferred. With minimums 50 and 50, preferred 100 and
  // 150, no spacing and room 175, it is 75 / 150 = 0.5, so they get 75 and 100.
  const float towardsPreferred = InverseLerp(total.min, total.preferred, Room(axis));
  const float spare = std::max(Room(axis) - total.preferred, 0.0F);
  const float perFlexible = total.flexible > 0 ? spare / total.flexible : 0;
  // Flexible members use up the spare room themselves. Only when there are none does alignment
  // shift the whole row.
  float start = GetPadding().Leading(axis) + (total.flexible > 0 ? 0 : spare * LeadingShare(axis));
  for (std::size_t i = 0; i < members.size(); ++i) {
    const LayoutSize& size = sizes[i];
    const float length =
        Lerp(size.min, size.preferred, towardsPreferred) + size.flexible * perFlexible;
    Place(*members[i], axis, start, length);
    start += length + _spacing;
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  for (const Ref<RectTransform>& member : Members()) {
    const LayoutSize size = MeasureMember(*member, axis);
    // In room 80, a member with minimum 20 and preferred 50 gets 50, or 80 if it is flexible. In
    // room 10 it still gets 20 and sticks out.
    const float length =
        Clamp(Room(axis), size.min, size.flexible > 0 ? kInfinity : size.preferred);
    Place(*member, axis, StartOf(length, axis), length);
  }
}

void LinearLayout::Place(RectTransform& member, Axis axis, float start, float length) const {
  const float size = Controls(axis) ? length : Along(member.SizeDelta(), axis);
  // An expanded slot can be longer than a child that keeps its size, which is then aligned within
  // it: 100 in a slot of 200 moves by 50 when centred.
  member.PlaceFromEdge(axis, start + (length - size) * LeadingShare(axis), size);
}

}  // namespace engine
