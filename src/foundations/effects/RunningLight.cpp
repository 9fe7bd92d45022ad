/*
 * Dims each child steadily and relights it at a threshold, with staggered starts.
 */
#include "foundations/effects/RunningLight.h"

#include "engine/graphics/Tintable.h"

void RunningLight::WhenStarted() {
  for (const Ref<GameObject>& child : Owner().Children()) {
    _arrows.push_back({child->Find<Tintable>(), _step * static_cast<float>(_arrows.size())});
    _arrows.back().Show();
  }
}

void RunningLight::EachFrame() {
  for (Arrow& arrow : _arrows) {
    arrow.alpha -= Time::Delta();
    if (arrow.alpha <= _dimmest) {
      // Adding 1 instead of setting 1 keeps the spacing between arrows: 0.16 becomes 1.16, shown
      // as 1.
      arrow.alpha += 1;
    }
    arrow.Show();
  }
}

void RunningLight::Arrow::Show() const {
  picture->SetColor(Color::White().WithAlpha(Clamp01(alpha)));
}
