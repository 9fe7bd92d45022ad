#pragma once

#include "engine/content/Asset.h"

namespace engine {

/// What a surface is like. Two that touch have the geometric mean of their frictions, and the
/// greater bounciness.
class PhysicsMaterial : public DataAsset {
 public:
  static constexpr float kDefaultFriction = 1;

  static void Describe(Schema<PhysicsMaterial>& schema);

  float Friction() const { return _friction; }
  /// The share of its speed that a body keeps in a bounce, in 0 to 1.
  float Bounciness() const { return _bounciness; }

 private:
  float _friction = kDefaultFriction;
  float _bounciness = 0;
};

}  // namespace engine
