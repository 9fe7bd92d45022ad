#pragma once

#include "engine/Scripting.h"

namespace engine {
class CircleCollider;
}

/// Shows a wheel at a size of its own, standing and rolling where the real one does. All vehicles
/// can thus drive on the same wheels.
class WheelPicture : public Component {
 public:
  static void Describe(Schema<WheelPicture>& schema);

 protected:
  void EachLateFrame() override;

 private:
  /// Has the same parent as the picture.
  Ref<CircleCollider> _wheel;
  float _radius = 1;
};
