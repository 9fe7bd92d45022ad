#pragma once

#include "engine/Scripting.h"
#include "engine/core/CompletionSource.h"
#include "parents/update/UpdateAppData.h"

namespace Kelvora::UpdateApp {

class BaseUpdateAppPopupView;
class IParentalGateService;
class UpdateAppAnalytics;

/// The update prompt, as the version check sees it.
class IUpdateAppPopupService {
 public:
  virtual ~IUpdateAppPopupService() = default;

  /// Ends when the prompt has faded in.
  virtual Task<> ShowAsync(UpdateType updateType, CancellationToken token) = 0;
  /// A forced prompt never hides.
  virtual Task<> WaitForPopupHideAsync(CancellationToken token) = 0;
};

/// Shows the update prompt and answers its buttons.
class UpdateAppPopupService : public Object, public IUpdateAppPopupService {
 public:
  UpdateAppPopupService(Ref<UpdateAppData> updateAppData,
                        Ref<UpdateAppAnalytics> updateAppAnalytics,
                        Ref<IParentalGateService> parentalGateService);

  Task<> ShowAsync(UpdateType updateType, CancellationToken token) override;
  Task<> WaitForPopupHideAsync(CancellationToken token) override;
  virtual void Dispose();
  virtual Task<> HideAsync(CancellationToken token);

  static inline AppLocal<Signal<UpdateType>> PopupShowed;
  static inline AppLocal<Signal<UpdateType>> PopupClosed;
  static inline AppLocal<Signal<UpdateType>> UpdatePressed;
  static inline AppLocal<Signal<UpdateType>> ClosePressed;

 private:
  void CreateView();
  void OnBackKey();
  void HidePopup();
  Task<> DelayedCloseApp();
  Task<> TryGoToAppStore();

  Ref<UpdateAppData> _updateAppData;
  Ref<UpdateAppAnalytics> _updateAppAnalytics;
  Ref<IParentalGateService> _parentalGateService;
  Ref<BaseUpdateAppPopupView> _popupView;
  CompletionSource<> _popupIterationComplete;
  CancellationToken _cachedToken;
  UpdateType _currentType = UpdateType::None;
  /// From the end of the fade-in until later or close: only then do the buttons count.
  bool _isLive = false;
};

}  // namespace Kelvora::UpdateApp
