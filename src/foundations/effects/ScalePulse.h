#pragma once

#include "engine/Scripting.h"

/// Breathes between two scales for as long as it is enabled.
class ScalePulse : public Component {
 public:
  static void Describe(Schema<ScalePulse>& schema);

 protected:
  void WhenEnabled() override { Breathe(/*out=*/true); }
  void WhenDisabled() override;

 private:
  void Breathe(bool out);

  float _minScale = 0.95F;
  float _maxScale = 1;
  /// Seconds from one scale to the other.
  float _scalingDuration = 2;
};
