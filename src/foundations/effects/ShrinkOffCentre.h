#pragma once

#include "engine/Scripting.h"

/// Shrinks its object away as it moves sideways from the middle of the view.
class ShrinkOffCentre : public Component {
 public:
  static void Describe(Schema<ShrinkOffCentre>& schema);

 protected:
  void EachLateFrame() override;

 private:
  /// World units from the middle, at which it begins to shrink and at which it is gone.
  float _from = 1;
  float _to = 4;
};
