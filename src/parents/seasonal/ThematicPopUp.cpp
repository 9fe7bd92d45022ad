/*
 * Asks whether the user wants the seasonal theme, in a panel that slides in over a fading
 * blackout. Init is the entry: it switches the panel off if a choice is already saved, and
 * otherwise wires the buttons and opens it unless it has been shown before. Accepting or declining
 * saves the choice first and then closes the panel, and the matching callback runs once the slide
 * is over. Opening and closing share one tween sequence, and while it is active both requests are
 * ignored.
 */
#include "parents/seasonal/ThematicPopUp.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Schema.h"
#include "engine/localization/Localize.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/back/EscapeButtonClickHandler.h"
#include "parents/seasonal/ThematicMode.h"

namespace Kelvora::core_utils::ThematicPopUp {
namespace {

void Run(const ThematicPopUp::Callback& callback) {
  if (callback) {
    callback();
  }
}

// Both automatic modes are switched off before the terms are set, so the text is localized by this
// call.
void LocalizeOnce(Localize& text, const std::string& term, const std::string& fontTerm) {
  text.SetLocalizeOnAwake(false);
  text.SetAlwaysForce(false);
  text.SetTerms(term, fontTerm);
}

}  // namespace

void ThematicPopUpLocalizationTerms::Describe(Schema<ThematicPopUpLocalizationTerms>& schema) {
  schema.Field("HeaderTitleText", &ThematicPopUpLocalizationTerms::HeaderTitleText);
  schema.Field("BottomTitleText", &ThematicPopUpLocalizationTerms::BottomTitleText);
  schema.Field("HeaderFontTerm", &ThematicPopUpLocalizationTerms::HeaderFontTerm);
  schema.Field("BottomFontTerm", &ThematicPopUpLocalizationTerms::BottomFontTerm);
}

void ThematicPopUpLocalization::Describe(Schema<ThematicPopUpLocalization>& schema) {
  schema.Field("PopupLocalizationTerms", &ThematicPopUpLocalization::PopupLocalizationTerms);
}

void ThematicPopUp::Describe(Schema<ThematicPopUp>& schema) {
  schema.Field("_blackout", &ThematicPopUp::_blackout);
  schema.Field("_blackoutButton", &ThematicPopUp::_blackoutButton);
  schema.Field("_rect", &ThematicPopUp::_rect);
  schema.Field("_animation", &ThematicPopUp::_animation);
  schema.Field("_acceptButton", &ThematicPopUp::_acceptButton);
  schema.Field("_declineButton", &ThematicPopUp::_declineButton);
  schema.Field("_closeButton", &ThematicPopUp::_closeButton);
  schema.Field("_graphicRaycaster", &ThematicPopUp::_graphicRaycaster);
  schema.Field("_headerTitleLocalize", &ThematicPopUp::_headerTitleLocalize);
  schema.Field("_bottomTextLocalize", &ThematicPopUp::_bottomTextLocalize);
  schema.Field("_thematicEventSettings", &ThematicPopUp::_thematicEventSettings);
  schema.Field("_popUpMusic", &ThematicPopUp::_popUpMusic);
  schema.Field("_clickSound", &ThematicPopUp::_clickSound);
  schema.Field("_skeletonAnimationName", &ThematicPopUp::_skeletonAnimationName);
  schema.Field("_blackOutFade", &ThematicPopUp::_blackOutFade);
  schema.Field("_localizationTerms", &ThematicPopUp::_localizationTerms);
  schema.Action("Init", &ThematicPopUp::Init);
}

void ThematicPopUp::SaveChoice(bool enabled) {
  ThematicMode::SaveChoice(enabled);
}

void ThematicPopUp::WhenAwake() {
  // The first pop-up to wake keeps the place; a later one neither replaces it nor removes itself.
  if (!Instance) {
    Instance = this;
  }
}

void ThematicPopUp::Init() {
  if (ThematicMode::HasChoice()) {
    DisablePopUp();
    return;
  }
  // Comes before the check of s_shown, so the buttons work even when this call does not open the
  // panel.
  PreparePanel();
  if (*s_shown) {
    return;
  }
  if (!_thematicEventSettings->IsPopUpHasBeenShownAtLeastOnce()) {
    _thematicEventSettings->SaveAsShownAtLeastOnce();
  }
  ShowPopup();
}

void ThematicPopUp::DisablePopUp() const {
  _rect->Owner().SetActive(false);
}

void ThematicPopUp::PreparePanel() {
  const auto wire = [this](Button& button, Callback action) {
    // Init may run more than once. Without this, each run would add another handler and one click
    // would act several times.
    button.onClick.Unsubscribe(this);
    button.onClick.Subscribe(this, std::move(action));
  };
  wire(*_blackoutButton, [this] { Dismiss(); });
  wire(*_closeButton, [this] { Dismiss(); });
  wire(*_acceptButton, [this] { Choose(true); });
  wire(*_declineButton, [this] { Choose(false); });
}

void ThematicPopUp::Choose(bool accepted) {
  // Saved before the slide starts, so the answer is kept even if the app is closed before the
  // panel is gone. The next Init then finds it and switches the panel off.
  SaveChoice(accepted);
  HidePopup(accepted ? *OnAcceptButtonClicked : *OnDeclineButtonClicked);
}

void ThematicPopUp::ShowPopup() {
  // _isPopupShowed changes only at the end of a slide, so the check of the sequence is what stops
  // a second call during one.
  if (_isPopupShowed || _tweenSequence.IsActive()) {
    return;
  }
  if (_animation) {
    // The sound starts again whenever the animation reports completion, which is why HidePopup
    // must unsubscribe before it stops the sound.
    _animation->Completed.Subscribe(this, &ThematicPopUp::PlayPanelSound);
    _animation->Loop(_skeletonAnimationName);
  }
  PlayPanelSound();
  UpdateLocale();
  // Set as soon as opening begins, so a later Init does not open the panel again.
  s_shown = true;
  Run(*OnPopUpActivatedAction);
  Slide(true, nullptr);
}

void ThematicPopUp::HidePopup(const Callback& onHidden) {
  if (!_isPopupShowed || _tweenSequence.IsActive()) {
    return;
  }
  if (_animation) {
    _animation->Completed.Unsubscribe(this);
  }
  SimpleSoundPlayer::Stop(_popUpSound);
  SimpleSoundPlayer::PlaySound(_clickSound);
  // This runs as closing begins, while `onHidden` waits for the end of the slide.
  Run(*OnPopUpClosedAction);
  Slide(false, onHidden);
}

void ThematicPopUp::PlayPanelSound() {
  // Stopping the previous sound first keeps two runs of the music from overlapping.
  SimpleSoundPlayer::Stop(_popUpSound);
  _popUpSound = SimpleSoundPlayer::PlaySound(_popUpMusic);
}

void ThematicPopUp::UpdateLocale() const {
  const ThematicPopUpLocalizationTerms& terms = _localizationTerms->PopupLocalizationTerms;
  LocalizeOnce(*_headerTitleLocalize, terms.HeaderTitleText, terms.HeaderFontTerm);
  LocalizeOnce(*_bottomTextLocalize, terms.BottomTitleText, terms.BottomFontTerm);
}

void ThematicPopUp::Slide(bool show, const Callback& onDone) {
  // Input changes at the start of the slide: the panel takes clicks while it is still coming in,
  // and none once it begins to leave.
  _graphicRaycaster->SetEnabled(show);
  _tweenSequence = Sequence(this);
  // The move and the fade run together for the same time. The panel rests at 0 when shown and at
  // _hiddenPosition when hidden; OutBack overshoots slightly on arrival, and InBack draws back
  // before leaving. The completion handler holds its own copy of `onDone`, because the caller's
  // reference may be gone by then.
  _tweenSequence
      .Append(Tweens::AnchoredMoveY(*_rect, show ? 0 : _hiddenPosition, _animDuration)
                  .Eased(show ? Ease::OutBack : Ease::InBack))
      .Join(Tweens::Fade(*_blackout, show ? _blackOutFade : 0, _animDuration))
      .OnComplete([this, show, onDone] {
        // The state and the escape handling are updated before the callback, so the callback
        // already sees the panel as open or closed.
        _isPopupShowed = show;
        HandleEscapeButtonSubscription(show);
        Run(onDone);
      });
}

void ThematicPopUp::HandleEscapeButtonSubscription(bool subscribe) {
  if (subscribe) {
    EscapeButtonClickHandler::Subscribe(this, &ThematicPopUp::Dismiss);
  } else {
    EscapeButtonClickHandler::Unsubscribe(this);
  }
}

}  // namespace Kelvora::core_utils::ThematicPopUp
