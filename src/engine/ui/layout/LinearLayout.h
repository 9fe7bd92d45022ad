#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Puts the children in a row or a column. Each keeps its size unless the group controls it; then
/// all get their minimum, then their preferred size, and the flexible ones share what is left.
class LinearLayout : public LayoutGroup {
 public:
  static void Describe(Schema<LinearLayout>& schema);

  virtual bool IsVertical() const = 0;

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { SetLayoutValue(_spacing, spacing); }
  /// Whether it sets the children's widths and heights.
  void SetControl(bool width, bool height);
  /// Whether every child counts as flexible.
  void SetExpand(bool width, bool height);

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  bool RunsAlong(Axis axis) const { return IsVertical() == (axis == Axis::Vertical); }
  bool Controls(Axis axis) const;
  LayoutSize MeasureMember(const RectTransform& member, Axis axis) const;
  LayoutSize Combine(const std::vector<LayoutSize>& sizes, Axis axis) const;
  void ArrangeAlong(Axis axis);
  void ArrangeAcross(Axis axis);
  void Place(RectTransform& member, Axis axis, float start, float length) const;

  float _spacing = 0;
  bool _controlWidth = false;
  bool _controlHeight = false;
  bool _expandWidth = false;
  bool _expandHeight = false;
};

/// A row, from the left.
class HorizontalLayout : public LinearLayout {
 public:
  bool IsVertical() const override { return false; }
};

/// A column, from the top.
class VerticalLayout : public LinearLayout {
 public:
  bool IsVertical() const override { return true; }
};

}  // namespace engine
