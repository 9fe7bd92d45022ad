#pragma once

#include "engine/Scripting.h"
#include "parents/update/UpdateAppData.h"

namespace Kelvora::UpdateApp {

class IUpdateAppPopupService;
class UpdateAppAnalytics;
class UpdateAppRequestDataService;

/// The launch's version check.
class UpdateAppService : public Object {
 public:
  UpdateAppService(Ref<UpdateAppData> updateAppData,
                   Ref<UpdateAppRequestDataService> requestDataService,
                   Ref<IUpdateAppPopupService> updateAppPopupService,
                   Ref<UpdateAppAnalytics> updateAppAnalytics);

  /// Ends when the game may go on, which is never for a build below the minimum.
  Task<> ValidateAppVersionAsync(CancellationToken token) const;
  /// `None` when the service gives no answer. Throws for a build that is not a number.
  Task<UpdateType> GetUpdateStatus(CancellationToken token) const;
  Task<> ShowPopupAndWait(UpdateType type, CancellationToken token) const;

 private:
  Ref<UpdateAppData> _updateAppData;
  Ref<UpdateAppRequestDataService> _requestDataService;
  Ref<IUpdateAppPopupService> _updateAppPopupService;
  Ref<UpdateAppAnalytics> _updateAppAnalytics;
};

}  // namespace Kelvora::UpdateApp
