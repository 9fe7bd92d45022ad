#pragma once

#include <vector>

#include "engine/Scripting.h"

class AnimationCandy;

/// A jar that takes its place and swallows its sweets one after another.
class FinisItemAnimation : public Component {
 public:
  static void Describe(Schema<FinisItemAnimation>& schema);

  /// Does nothing while a filling runs.
  void FallingCandiesInJar();
  /// Ends the filling.
  void DestroyObj() { Number = 0; }

  int Number = 0;                ///< Sweets counted in this filling.
  float DestroyTime = 0;         ///< Seconds for each move of a sweet or of the lid.
  int NumberOfChildObjects = 0;  ///< The sweet that finds this count is the last.

 private:
  static constexpr int kUsualRise = 2;

  Routine GoBanks();

  Ref<GameObject> _transform;
  std::vector<Ref<AnimationCandy>> _animation;
  int _up = kUsualRise;  ///< Units above `_transform`.
};
