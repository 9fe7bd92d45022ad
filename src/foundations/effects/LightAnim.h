#pragma once

#include "engine/Scripting.h"

/// Turns its object steadily, as the rays behind a prize do.
class LightAnim : public Component {
 public:
  static void Describe(Schema<LightAnim>& schema);

 protected:
  void EachFrame() override;

 private:
  /// Clockwise degrees per second.
  float _forceRotate = 0;
};
