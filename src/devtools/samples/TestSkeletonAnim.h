#pragma once

#include <vector>

#include "engine/Scripting.h"

/// The puzzle that `TestSkeletonAnim` solves.
class Solution {
 public:
  /// The indices of the first two numbers that add up to `target`, wrapping around at 32 bits; a
  /// single 0 when no two do.
  static std::vector<int> TwoSum(const std::vector<int>& numbers, int target);
};

/// A sample that logs a result worked out from its fields. Despite its name it has no skeleton.
class TestSkeletonAnim : public Component {
 public:
  static void Describe(Schema<TestSkeletonAnim>& schema);

 protected:
  void WhenStarted() override;

 private:
  std::vector<int> _nums;
  int _target = 0;
};
