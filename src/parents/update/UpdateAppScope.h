#pragma once

#include "engine/Scripting.h"
#include "foundations/singleton/ComponentSingleton.h"

namespace Kelvora::UpdateApp {

class MathParentalGateService;
class UpdateAppAnalytics;
class UpdateAppData;
class UpdateAppPopupService;
class UpdateAppRequestDataService;
class UpdateAppService;

/// Puts the version check and its prompt together, and owns them.
class UpdateAppScope : public ComponentSingleton<UpdateAppScope> {
 public:
  static void Describe(Schema<UpdateAppScope>& schema);

  /// Empty until the scope has started.
  const Ref<UpdateAppService>& GetUpdateAppService() const { return _updateAppService; }

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  Ref<UpdateAppData> _updateAppData;
  Ref<MathParentalGateService> _parentalGateService;
  Ref<UpdateAppRequestDataService> _updateAppRequestDataService;
  Ref<UpdateAppAnalytics> _updateAppAnalytics;
  Ref<UpdateAppPopupService> _updateAppPopupService;
  Ref<UpdateAppService> _updateAppService;
};

}  // namespace Kelvora::UpdateApp
