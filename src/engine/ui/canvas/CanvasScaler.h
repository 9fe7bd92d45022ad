#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vectors.h"

namespace engine {

/// Says how many units of its object's canvas the screen holds.
class CanvasScaler : public Component {
 public:
  static constexpr float kMatchWidth = 0;
  static constexpr float kMatchHeight = 1;

  static void Describe(Schema<CanvasScaler>& schema);

  Vec2 ReferenceResolution() const { return _reference; }
  void SetReferenceResolution(Vec2 reference);
  /// Which side of the screen is as long as the reference's; values in between blend the two.
  float Match() const { return _match; }
  void SetMatch(float match);

  /// Pixels per unit.
  float ScaleFor(Vec2 screenSize) const;

 private:
  void RefitCanvas();

  Vec2 _reference{1920, 1080};
  float _match = kMatchHeight;
  /// In place of matching: the whole reference always fits on the screen.
  bool _expand = false;
};

}  // namespace engine
