#pragma once

#include "analytics/attribution/SceneAppsFlyerService.h"
#include "analytics/observers/ShelfClickObserver.h"
#include "analytics/sender/SceneAnalyticsSender.h"

namespace Kelvora::MMP {

/// Owns one variant's observer of the shelf for the life of the app.
template <Variant kVariant>
class ShelfClickHolder : public ComponentSingleton<ShelfClickHolder<kVariant>> {
 public:
  static void Describe(Schema<ShelfClickHolder>& schema) {
    schema.Field("_appsFlyerService", &ShelfClickHolder::_appsFlyerService);
    schema.Field("_analyticsSender", &ShelfClickHolder::_analyticsSender);
  }

  /// Made on first use, at the latest when the holder wakes.
  Ref<ShelfClickObserver> ClickObserver() {
    if (!_shelfClickObserver) {
      _shelfClickObserver = Make<ShelfClickObserver>(
          kVariant, _appsFlyerService->AppsFlyerService(), _analyticsSender->AnalyticsSender());
    }
    return _shelfClickObserver;
  }

 protected:
  void OnAwakened() override { ClickObserver(); }
  void OnDestroyed() override { _shelfClickObserver->Dispose(); }

 private:
  Ref<AppsFlyerHolder<kVariant>> _appsFlyerService;
  Ref<SenderHolder<kVariant>> _analyticsSender;
  Ref<ShelfClickObserver> _shelfClickObserver;
};

using SceneShelfClickObserver = ShelfClickHolder<Variant::Game>;

}  // namespace Kelvora::MMP

namespace MMP::Analytics {
using SceneShelfClickObserver = Kelvora::MMP::ShelfClickHolder<Kelvora::MMP::Variant::Toolkit>;
}
