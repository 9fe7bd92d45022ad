/*
 * Slides a confirmation panel in and out and, on acceptance, sends the Android task to the
 * background. ShowPopup and HidePopup guard Toggle, which runs the slide and the blackout fade
 * together, and Settle records the outcome when they end. The shown flag therefore lags behind the
 * slide, and the guards also look at the running sequence.
 */
#include "foundations/back/QuitGamePopup.h"

#include "engine/content/Schema.h"
#include "engine/localization/Localize.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/back/EscapeButtonClickHandler.h"
#include "platform/android/AndroidBridge.h"

namespace {

constexpr float kQuitDelaySeconds = 0.1F;

}  // namespace

void QuitGamePopup::Describe(Schema<QuitGamePopup>& schema) {
  schema.Field("acceptButton", &QuitGamePopup::acceptButton);
  schema.Field("declineButton", &QuitGamePopup::declineButton);
  schema.Field("blackout", &QuitGamePopup::blackout);
  schema.Field("_hidePosition", &QuitGamePopup::_hidePosition);
  schema.Field("_titleLocalize", &QuitGamePopup::_titleLocalize);
  schema.Field("_titleTerm", &QuitGamePopup::_titleTerm);
  schema.Field("_fontTerm", &QuitGamePopup::_fontTerm);
  schema.Field("_duration", &QuitGamePopup::_duration);
  schema.Field("_blackOutFade", &QuitGamePopup::_blackOutFade);
  schema.Action("ShowPopup", &QuitGamePopup::ShowPopup);
  schema.Action("HidePopup", &QuitGamePopup::HidePopup);
  schema.Action("OnAcceptClick", &QuitGamePopup::OnAcceptClick);
}

void QuitGamePopup::WhenAwake() {
  // A later panel leaves Instance alone but still works by itself.
  if (!Instance) {
    Instance = this;
  }
  _graphicRaycaster = blackout->Owner().Find<GraphicRaycaster>();
  _rectTransform = RectTransform::Of(Owner());
  _rectTransform->SetAnchoredY(_hidePosition);
}

void QuitGamePopup::ShowPopup() {
  // The flag is still false during the slide in, so the sequence check is what stops a second
  // start.
  if (_isPopupShowed || _tweenSequence.IsActive()) {
    return;
  }
  _titleLocalize->SetTerms(_titleTerm, _fontTerm);
  Toggle(true);
}

void QuitGamePopup::HidePopup() {
  if (_isPopupShowed && !_tweenSequence.IsActive()) {
    Toggle(false);
  }
}

void QuitGamePopup::OnAcceptClick() {
  // The handler is copied first, so it may replace or empty OnAcceptClickHandler while it runs.
  if (const std::function<void()> handler = *OnAcceptClickHandler) {
    handler();
  }
}

Task<> QuitGamePopup::QuitAsync() {
  HidePopup();
  // Shorter than the default half-second slide, so the app leaves while the panel is still moving.
  co_await Delay(kQuitDelaySeconds);
  // True lets the call work even when the activity is not the root of its task.
  App::Get<platform::AndroidBridge>().CurrentActivity().Call("moveTaskToBack", {true});
}

void QuitGamePopup::Toggle(bool shown) {
  const Tween slide = Tweens::AnchoredMoveY(*_rectTransform, shown ? 0 : _hidePosition, _duration);
  _tweenSequence = Sequence(this);
  _tweenSequence.Append(slide.Eased(shown ? Ease::OutBack : Ease::InBack))
      .Join(Tweens::Fade(*blackout, shown ? _blackOutFade : 0, _duration))
      .OnComplete([this, shown] { Settle(shown); });
  // Switched at the start of the slide, so a leaving panel stops taking taps at once.
  _graphicRaycaster->SetEnabled(shown);
}

void QuitGamePopup::Settle(bool shown) {
  _isPopupShowed = shown;
  if (shown) {
    // Listening begins only after the slide in, when HidePopup would no longer ignore the back
    // key.
    EscapeButtonClickHandler::Subscribe(this, &QuitGamePopup::HidePopup);
  } else {
    EscapeButtonClickHandler::Unsubscribe(this);
  }
}
