#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// States the room that its object wants, over what its other components say. A negative value
/// leaves that to them.
class LayoutElement : public LayoutComponent, public ILayoutElement {
 public:
  static void Describe(Schema<LayoutElement>& schema);

  /// Keeps the object out of its parent's group.
  bool IgnoresLayout() const { return _ignore; }
  void SetIgnoreLayout(bool ignore) { SetLayoutValue(_ignore, ignore); }

  float MinWidth() const { return _minWidth; }
  void SetMinWidth(float width) { SetLayoutValue(_minWidth, width); }
  float MinHeight() const { return _minHeight; }
  void SetMinHeight(float height) { SetLayoutValue(_minHeight, height); }
  float PreferredWidth() const { return _width; }
  void SetPreferredWidth(float width) { SetLayoutValue(_width, width); }
  float PreferredHeight() const { return _height; }
  void SetPreferredHeight(float height) { SetLayoutValue(_height, height); }

  LayoutSize Measure(Axis axis) override;
  int LayoutPriority() const override { return 1; }

 private:
  float _minWidth = -1;
  float _minHeight = -1;
  float _width = -1;
  float _height = -1;
  float _flexibleWidth = -1;
  float _flexibleHeight = -1;
  bool _ignore = false;
};

}  // namespace engine
