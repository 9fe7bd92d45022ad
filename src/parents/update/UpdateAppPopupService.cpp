/*
 * Runs the update prompt from fade-in to its end. ShowAsync prepares the view, and once it is
 * visible turns on _isLive, the reporting and the back key. Later hides the prompt and completes
 * the wait for it, close quits the app, and update leads through the parental gate to the store.
 * _isLive is what keeps these answers from running too early or twice.
 */
#include "parents/update/UpdateAppPopupService.h"

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "foundations/back/EscapeButtonClickHandler.h"
#include "foundations/native/MyNativeBindings.h"
#include "parents/gate/ParentalGateMath.h"
#include "parents/update/MathParentalGateService.h"
#include "parents/update/UpdateAppAnalytics.h"
#include "parents/update/UpdateAppPopupView.h"

namespace Kelvora::UpdateApp {
namespace {

/// Lets the decline be reported.
constexpr float kQuitSeconds = 0.3F;

}  // namespace

UpdateAppPopupService::UpdateAppPopupService(Ref<UpdateAppData> updateAppData,
                                             Ref<UpdateAppAnalytics> updateAppAnalytics,
                                             Ref<IParentalGateService> parentalGateService)
    : _updateAppData(std::move(updateAppData)),
      _updateAppAnalytics(std::move(updateAppAnalytics)),
      _parentalGateService(std::move(parentalGateService)) {}

Task<> UpdateAppPopupService::ShowAsync(UpdateType updateType, CancellationToken token) {
  _cachedToken = token;
  _currentType = updateType;
  // The view is made once and reused, so its buttons are subscribed only once.
  if (!_popupView) {
    CreateView();
  }
  _popupView->SetType(updateType);
  _popupView->SetLocalizationTerms(_updateAppData->Terms);
  // Each showing gets a fresh completion, so WaitForPopupHideAsync has to be called after this
  // point to wait for the current one.
  _popupIterationComplete = {};
  co_await _popupView->ShowPopupAsync(token);
  _isLive = true;
  _updateAppAnalytics->SetUpdateType(updateType);
  _updateAppAnalytics->UpdatePopupBeginEvent();
  PopupShowed->Emit(updateType);
  EscapeButtonClickHandler::Subscribe(this, &UpdateAppPopupService::OnBackKey);
}

void UpdateAppPopupService::CreateView() {
  const auto view = Assets::Load<Template>(_updateAppData->UpdatePopupTemplate.address);
  _popupView = Instantiate(*view)->Find<BaseUpdateAppPopupView>();
  _popupView->OnClosePressed().Subscribe(this, &UpdateAppPopupService::DelayedCloseApp);
  _popupView->OnLaterPressed().Subscribe(this, &UpdateAppPopupService::HidePopup);
  _popupView->OnUpdatePressed().Subscribe(this, &UpdateAppPopupService::TryGoToAppStore);
}

Task<> UpdateAppPopupService::WaitForPopupHideAsync(CancellationToken /*token*/) {
  return _popupIterationComplete.GetTask();
}

void UpdateAppPopupService::OnBackKey() {
  // While the gate is on top, the back key must not also close the prompt beneath it.
  if (ParentalGateMath::IsShown()) {
    return;
  }
  if (_currentType == UpdateType::Soft) {
    HidePopup();
  } else if (_currentType == UpdateType::Force) {
    DelayedCloseApp();
  }
}

void UpdateAppPopupService::HidePopup() {
  // Reads and clears the flag in one step, so a second press during the fade-out does nothing.
  if (std::exchange(_isLive, false)) {
    _updateAppAnalytics->UpdatePopupSkipSoftEvent();
    ClosePressed->Emit(_currentType);
    HideAsync({});
  }
}

Task<> UpdateAppPopupService::HideAsync(CancellationToken token) {
  EscapeButtonClickHandler::Unsubscribe(this);
  co_await _popupView->HidePopupAsync(token);
  PopupClosed->Emit(_currentType);
  // Comes last, so whoever waits goes on only after the fade-out and PopupClosed.
  _popupIterationComplete.Complete();
}

Task<> UpdateAppPopupService::DelayedCloseApp() {
  if (std::exchange(_isLive, false)) {
    ClosePressed->Emit(_currentType);
    _updateAppAnalytics->UpdatePopupUserDeclineEvent();
    co_await Delay(kQuitSeconds);
    App::Current().RequestQuit();
  }
}

Task<> UpdateAppPopupService::TryGoToAppStore() {
  // The second check keeps another press from opening the gate again while it is shown.
  if (!_isLive || ParentalGateMath::IsShown()) {
    co_return;
  }
  UpdatePressed->Emit(_currentType);
  co_await _parentalGateService->ShowAsync(_cachedToken);
  // After a failed gate the prompt is still live, and the button can be pressed again.
  if (!co_await _parentalGateService->WaitForResultAsync(_cachedToken)) {
    co_return;
  }
  // The accept is reported before the store opens, because it also ends the watch on focus that
  // would log a decline.
  if (_currentType == UpdateType::Force) {
    _updateAppAnalytics->UpdatePopupAcceptForceEvent();
  } else {
    _updateAppAnalytics->UpdatePopupAcceptSoftEvent();
  }
  KXToolkitUtilities::NativeBindings::MyNativeBindings::OpenURL(_updateAppData->GetStoreLink());
}

void UpdateAppPopupService::Dispose() {
  _isLive = false;
  EscapeButtonClickHandler::Unsubscribe(this);
  // Releases whoever still waits for the prompt to hide, which will not happen any more.
  _popupIterationComplete.Cancel();
  if (_popupView) {
    _popupView->Owner().Destroy();
  }
}

}  // namespace Kelvora::UpdateApp
