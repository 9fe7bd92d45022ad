#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vectors.h"

namespace engine {

/// A line in its object's space. The road, the collider and the path on that object all follow it,
/// so they cannot disagree. A road's points run the way it is driven, with the ground on the right.
class Polyline : public Component {
 public:
  static void Describe(Schema<Polyline>& schema);

  /// At least two, and already smoothed when the content asks for that.
  const std::vector<Vec2>& Points() const;

 private:
  void Check() const;

  std::vector<Vec2> _points;
  bool _smooth = false;
  mutable std::vector<Vec2> _smoothed;
};

}  // namespace engine
