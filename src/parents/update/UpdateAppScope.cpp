/*
 * Builds the update check's services when the scope starts and disposes of them when it is
 * destroyed. OnStarted hands on _updateAppData without assigning it, so it has to be set by then.
 */
#include "parents/update/UpdateAppScope.h"

#include "engine/content/Schema.h"
#include "parents/update/MathParentalGateService.h"
#include "parents/update/UpdateAppAnalytics.h"
#include "parents/update/UpdateAppPopupService.h"
#include "parents/update/UpdateAppRequestDataService.h"
#include "parents/update/UpdateAppService.h"

namespace Kelvora::UpdateApp {

void UpdateAppScope::Describe(Schema<UpdateAppScope>& schema) {
  schema.Field("_updateAppData", &UpdateAppScope::_updateAppData);
}

void UpdateAppScope::OnStarted() {
  // The order follows the constructors: each service is made after those it receives.
  _parentalGateService = Make<MathParentalGateService>();
  _updateAppRequestDataService = Make<UpdateAppRequestDataService>(_updateAppData);
  _updateAppAnalytics = Make<FirebaseUpdateAppAnalytics>();
  _updateAppPopupService =
      Make<UpdateAppPopupService>(_updateAppData, _updateAppAnalytics, _parentalGateService);
  _updateAppService = Make<UpdateAppService>(_updateAppData, _updateAppRequestDataService,
                                             _updateAppPopupService, _updateAppAnalytics);
}

void UpdateAppScope::OnDestroyed() {
  // The update service is made last, so a non-null one means that the others exist too. Clearing
  // it here keeps a second call from disposing twice, and does nothing for a scope that never
  // started.
  if (std::exchange(_updateAppService, nullptr)) {
    _updateAppAnalytics->Dispose();
    _updateAppPopupService->Dispose();
    _parentalGateService->Dispose();
  }
}

}  // namespace Kelvora::UpdateApp
