/*
 * Expresses the safe area as anchor fractions of the screen with zero offsets, at creation and
 * whenever the screen changes.
 */
#include "engine/ui/layout/SafeAreaFitter.h"

#include "engine/core/Screen.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

void SafeAreaFitter::WhenCreated() {
  Screen::Changed().Subscribe(this, &SafeAreaFitter::Fit);
  Fit();
}

void SafeAreaFitter::Fit() {
  // At least one pixel each way, so the divisions below never divide by zero.
  const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
  RectTransform& rect = RectTransform::Of(Owner());
  rect.SetAnchors(Screen::SafeArea().min / screen, Screen::SafeArea().max / screen);
  rect.SetOffsets({}, {});
}

}  // namespace engine
