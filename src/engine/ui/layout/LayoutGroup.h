#pragma once

#include <vector>

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

/// Places those of its object's children that are active, have a rectangle and do not ask to be
/// ignored. It wants as much room as they need.
class LayoutGroup : public LayoutComponent, public ILayoutElement, public ILayoutController {
 public:
  static void Describe(Schema<LayoutGroup>& schema);

  const Padding& GetPadding() const { return _padding; }
  void SetPadding(const Padding& padding) { SetLayoutValue(_padding, padding); }
  /// One edge: `SetPadding(&Padding::top, 16)`.
  void SetPadding(float Padding::* edge, float value) { SetLayoutValue(_padding.*edge, value); }

  /// Where the children gather when they do not fill the room.
  Align Alignment() const { return _align; }
  void SetAlignment(Align align) { SetLayoutValue(_align, align); }

  bool ArrangesChildren() const override { return true; }

 protected:
  void WhenCreated() override { RectTransform::Of(Owner()); }

  std::vector<Ref<RectTransform>> Members() const;
  /// The length within the padding.
  float Room(Axis axis) const;
  /// How much of any spare room goes to the left of or above the children, in 0 to 1.
  float LeadingShare(Axis axis) const;
  /// From the left or top edge to something of that length, aligned within the padding.
  float StartOf(float length, Axis axis) const;

 private:
  Padding _padding;
  Align _align = Align::TopLeft;
};

}  // namespace engine
