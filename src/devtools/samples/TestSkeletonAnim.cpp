/*
 * Logs the indices TwoSum finds, with nothing between them: 2, 7, 11 with target 9 logs "01".
 */
#include "devtools/samples/TestSkeletonAnim.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/content/Schema.h"

std::vector<int> Solution::TwoSum(const std::vector<int>& numbers, int target) {
  const int count = static_cast<int>(numbers.size());
  for (int first = 0; first < count; ++first) {
    // Subtracting in 64 bits avoids signed overflow, which is undefined; the cast then wraps.
    const auto wanted = static_cast<int>(std::int64_t{target} - numbers[first]);
    // Starting past `first` keeps a number from pairing with itself.
    for (int second = first + 1; second < count; ++second) {
      if (numbers[second] == wanted) {
        return {first, second};
      }
    }
  }
  return {0};
}

void TestSkeletonAnim::Describe(Schema<TestSkeletonAnim>& schema) {
  schema.Field("_nums", &TestSkeletonAnim::_nums);
  schema.Field("_target", &TestSkeletonAnim::_target);
}

void TestSkeletonAnim::WhenStarted() {
  Log::Info("{}", fmt::join(Solution::TwoSum(_nums, _target), ""));
}
