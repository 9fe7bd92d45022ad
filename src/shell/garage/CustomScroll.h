#pragma once

#include "foundations/carousel/SnapCarousel.h"

namespace CoreUtils::CustomScrollView {

/// A horizontal carousel with two ends, which a finger can catch in the middle of a snap.
class CustomScroll : public SnapCarousel {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  CustomScroll() : SnapCarousel({.itemSortingOrder = 1, .spacesCentres = true}) {}

  void OnItemWillBeShown(const Ref<GameObject>& menuItem) override = 0;
};

}  // namespace CoreUtils::CustomScrollView
