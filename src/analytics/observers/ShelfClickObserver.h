#pragma once

#include <string>

#include "analytics/attribution/AppsFlyerService.h"
#include "analytics/sender/AnalyticsSender.h"

namespace Kelvora::MMP {

/// Queues an event for what happens on the more-apps shelf. The game's also tells the analytics
/// client, at once.
class ShelfClickObserver : public Object {
 public:
  ShelfClickObserver(Variant variant, Ref<IAppsFlyerService> appsFlyerService,
                     Ref<AnalyticsSender> analyticsSender);

  void Dispose() const;

 private:
  void Initialize();
  std::string GetAppsFlyerId() const { return _appsFlyerService->Id(); }

  void OnShelfButtonShow(const std::string& bundleId) const;
  void OnShelfOpen(const std::string& bundleId) const;
  void OnShelfClosed() const;
  void OnGetNowButtonClicked(const std::string& bundleId, int order, bool canOpenApp,
                             const std::string& area) const;
  static void OnParentalGateShow();
  static void OnParentalGateSuccess();

  Variant _variant;
  Ref<IAppsFlyerService> _appsFlyerService;
  Ref<AnalyticsSender> _analyticsSender;
};

}  // namespace Kelvora::MMP
