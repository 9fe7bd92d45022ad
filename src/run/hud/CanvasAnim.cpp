/*
 * Waits for the finish signal, then slides the bar up and the lower panel down and switches the
 * whole object off.
 */
#include "run/hud/CanvasAnim.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "run/hub/GameState.h"

namespace {

constexpr float kSlideAt = 3;
constexpr float kSlideSeconds = 1.5F;
constexpr float kSlideDistance = 200;
constexpr float kGoneAt = 5;

}  // namespace

void CanvasAnim::Describe(Schema<CanvasAnim>& schema) {
  schema.Field("_progressBar", &CanvasAnim::_progressBar);
  schema.Field("_downPanel", &CanvasAnim::_downPanel);
}

void CanvasAnim::WhenStarted() {
  GameState::Instance->OnFinished.Subscribe(this, &CanvasAnim::Play);
}

void CanvasAnim::Play() {
  // The moves are relative, so playing them twice would add up to 400 units.
  GameState::Instance->OnFinished.Unsubscribe(this);
  // The slides run side by side from 3 to 4.5 seconds after the finish. Half a second later, at 5,
  // the object is switched off.
  Sequence(this)
      .Insert(kSlideAt, Tweens::LocalMoveY(*_progressBar, kSlideDistance, kSlideSeconds).Relative())
      .Insert(kSlideAt, Tweens::LocalMoveY(*_downPanel, -kSlideDistance, kSlideSeconds).Relative())
      .InsertCallback(kGoneAt, [this] { Owner().SetActive(false); });
}
