/*
 * Sets the height in each frame from the width and the sprite's proportions, so a 200 by 100
 * sprite shown 50 wide becomes 25 high.
 */
#include "foundations/kit/InlineImage.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

void InlineImage::EachFrame() {
  const Vec2 picture = GetSprite() ? GetSprite()->Size() : Vec2();
  // Keeps a zero width out of the division below and leaves the height alone.
  if (picture.x > 0) {
    GetRect().SetHeight(GetRect().Width() * picture.y / picture.x);
  }
}

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
