/*
 * Runs the update prompt's panel: it picks the buttons for a forced or optional update, fills in
 * the texts and fades the panel in and out. SetType and SetLocalizationTerms come before
 * ShowPopupAsync, since that is where the stored type and terms are turned into texts. A change of
 * terms while the panel is up appears at the next show. Presses go straight from the buttons' own
 * signals to whoever subscribes.
 */
#include "parents/update/UpdateAppPopupView.h"

#include "engine/content/Schema.h"
#include "engine/localization/Localize.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"

namespace Kelvora::UpdateApp {

// Lists each reference that the other methods dereference without a null check, so all of them
// have to be set. The terms and the forced flag are not listed, as the setters supply them.
void UpdateAppPopupView::Describe(Schema<UpdateAppPopupView>& schema) {
  schema.Field("_mainCanvas", &UpdateAppPopupView::_mainCanvas);
  schema.Field("_updateLaterButtonContainer", &UpdateAppPopupView::_updateLaterButtonContainer);
  schema.Field("_updateNowButton", &UpdateAppPopupView::_updateNowButton);
  schema.Field("_updateLaterButton", &UpdateAppPopupView::_updateLaterButton);
  schema.Field("_closeButton", &UpdateAppPopupView::_closeButton);
  schema.Field("_mainTitleLocalize", &UpdateAppPopupView::_mainTitleLocalize);
  schema.Field("_secondTitleLocalize", &UpdateAppPopupView::_secondTitleLocalize);
  schema.Field("_buttonUpdateLocalize", &UpdateAppPopupView::_buttonUpdateLocalize);
  schema.Field("_buttonLaterLocalize", &UpdateAppPopupView::_buttonLaterLocalize);
  schema.Field("_buttonCloseLocalize", &UpdateAppPopupView::_buttonCloseLocalize);
  schema.Field("_tweenDuration", &UpdateAppPopupView::_tweenDuration);
}

Signal<>& UpdateAppPopupView::OnUpdatePressed() {
  return _updateNowButton->onClick;
}

Signal<>& UpdateAppPopupView::OnLaterPressed() {
  return _updateLaterButton->onClick;
}

Signal<>& UpdateAppPopupView::OnClosePressed() {
  return _closeButton->onClick;
}

void UpdateAppPopupView::SetType(UpdateType type) {
  // Only Force counts here: any other type shows the later button and hides close.
  _isForce = type == UpdateType::Force;
  _closeButton->Owner().SetActive(_isForce);
  _updateLaterButtonContainer->SetActive(!_isForce);
}

void UpdateAppPopupView::SetLocalizationTerms(const PopupLocalizationTerms& terms) {
  _popupLocalizationTerms = terms;
}

Task<> UpdateAppPopupView::ShowPopupAsync(CancellationToken token) {
  UpdateLocale();
  // Alpha drops to 0 before the object becomes active, so the panel cannot flash at its old
  // opacity.
  _mainCanvas->SetAlpha(0);
  _mainCanvas->Owner().SetActive(true);
  // This is no coroutine: the texts and the activation are done by the time the call returns, even
  // if the task is never awaited.
  return Tweens::Fade(*_mainCanvas, 1, _tweenDuration).Done(token);
}

Task<> UpdateAppPopupView::HidePopupAsync(CancellationToken token) {
  co_await Tweens::Fade(*_mainCanvas, 0, _tweenDuration).Done(token);
  // Waits for the fade, which would otherwise be cut off. If the await throws, the panel stays
  // active.
  _mainCanvas->Owner().SetActive(false);
}

void UpdateAppPopupView::UpdateLocale() const {
  const PopupLocalizationTerms& terms = _popupLocalizationTerms;
  UpdateTextTerm(*_mainTitleLocalize,
                 _isForce ? terms.MainTitleForceText : terms.MainTitleSoftText);
  UpdateTextTerm(*_secondTitleLocalize, terms.SecondTitleText);
  UpdateTextTerm(*_buttonUpdateLocalize, terms.ButtonNowText);
  UpdateTextTerm(*_buttonLaterLocalize, terms.ButtonLaterText);
  UpdateTextTerm(*_buttonCloseLocalize, terms.ButtonCloseText);
}

void UpdateAppPopupView::UpdateTextTerm(Localize& localize, const std::string& term) const {
  localize.SetLocalizeOnAwake(false);
  localize.SetAlwaysForce(false);
  // Each label gets the same font term along with its own text term.
  localize.SetTerms(term, _popupLocalizationTerms.FontTerm);
}

}  // namespace Kelvora::UpdateApp
