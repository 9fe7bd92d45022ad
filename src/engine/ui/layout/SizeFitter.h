#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// Gives its object the width or the height that its text, image or group prefers.
class SizeFitter : public LayoutComponent, public ILayoutController {
 public:
  static void Describe(Schema<SizeFitter>& schema);

  void Arrange(Axis axis) override;

 private:
  bool _width = false;
  bool _height = false;
};

}  // namespace engine
