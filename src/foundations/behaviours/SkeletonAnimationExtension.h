#pragma once

#include "engine/Scripting.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace CoreUtils::CustomSkeletonAnimationExtension {

/// Operations on a skeleton that may be missing.
class SkeletonAnimationExtension {
 public:
  static void SetSortingOrder(const Ref<SkeletonAnimation>& item, int order) {
    if (item) {
      item->SetSortingOrder(order);
    }
  }
};

}  // namespace CoreUtils::CustomSkeletonAnimationExtension
