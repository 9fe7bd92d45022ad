/*
 * Builds a bar from a template under a given parent and steers it through two parts: the group's
 * alpha shows or hides it, and the image's fill amount is the progress.
 */
#include "parents/bundles/DownloadBar.h"

#include "engine/content/Template.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"

namespace CoreUtils {
namespace {

constexpr float kSecondsFromEmptyToFull = 5;

}  // namespace

DownloadBar::DownloadBar(const Template& look, GameObject& parent, float scale) {
  const Ref<GameObject> bar = Instantiate(look, {.parent = parent});
  bar->SetLocalScale(scale);
  _group = bar->Add<CanvasGroup>();
  // The bar lies over its parent, and taps have to get through it.
  _group->SetBlocksRaycasts(false);
  _progress = bar->FindChild("progress")->Find<Image>();
  Hide();
}

void DownloadBar::ShowProgress(float progress) const {
  _group->SetAlpha(1);
  _progress->SetFillAmount(progress);
}

void DownloadBar::Hide() const {
  _group->SetAlpha(0);
}

Task<> DownloadBar::FillUp() const {
  _group->SetAlpha(1);
  // The pace stays constant: from 0.6, the remaining 0.4 takes 2 seconds, and a full bar takes
  // none.
  const float seconds = (1 - _progress->FillAmount()) * kSecondsFromEmptyToFull;
  return Tweens::Fill(*_progress, 1, seconds).Done();
}

}  // namespace CoreUtils
