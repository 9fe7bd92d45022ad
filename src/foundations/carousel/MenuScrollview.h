#pragma once

#include "foundations/carousel/SnapCarousel.h"

namespace CoreUtils::CustomScrollView {

/// The carousel of a menu, which code can scroll too. A horizontal one is an endless ring.
class MenuScrollview : public SnapCarousel {
 public:
  static void Describe(Schema<MenuScrollview>& schema);

  /// Without a sound. `speedMove` is seconds per item.
  void ScrollToItem(const Ref<GameObject>& menuItemGO, bool withAnimation, float speedMove = 0.3F);

  Ref<GameObject> GetCurrentObjectInCenter() const { return nearestObjectInCenter; }
  /// Empty beyond the ends of the row.
  Ref<GameObject> GetObjectRelativeToCenter(int relativeIndex) const;
  /// These wrap around.
  Ref<GameObject> GetNextObjectToCenter() const { return Neighbour(1); }
  Ref<GameObject> GetPreviousObjectToCenter() const { return Neighbour(-1); }

 protected:
  MenuScrollview();

  void EachFrame() override;

 private:
  void MoveToMenuItem(GameObject& item, bool withAnimation, float moveSpeed);
  Ref<GameObject> Neighbour(int step) const;
};

}  // namespace CoreUtils::CustomScrollView
