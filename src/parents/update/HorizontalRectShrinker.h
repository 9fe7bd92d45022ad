#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/ui/layout/Layout.h"

namespace Kelvora::UpdateApp {

/// Gives its object a target width or, without one, the width that it prefers.
class HorizontalRectShrinker : public LayoutComponent, public ILayoutController {
 public:
  static void Describe(Schema<HorizontalRectShrinker>& schema);

  float PreferredHorizontalSize() const;
  /// A negative size is no target.
  void SetTargetHorizontalSize(float size) { SetLayoutValue(_targetHorizontalSize, size); }
  void Arrange(Axis axis) override;

 private:
  float _targetHorizontalSize = -1;
};

/// Makes buttons as wide as the widest of them, as far as the row of its object holds them.
class RectMaxSizeSetter : public Component {
 public:
  static void Describe(Schema<RectMaxSizeSetter>& schema);

 protected:
  void EachLateFrame() override;

 private:
  /// The width that each shown button has in the row, when the row is a horizontal layout.
  float RoomForEach() const;

  std::vector<Ref<HorizontalRectShrinker>> _buttonShrinkers;
};

}  // namespace Kelvora::UpdateApp
