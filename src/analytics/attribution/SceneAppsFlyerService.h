#pragma once

#include "analytics/attribution/AppsFlyerService.h"
#include "engine/content/Schema.h"
#include "foundations/singleton/ComponentSingleton.h"

namespace Kelvora::MMP {

/// Owns one variant's attribution wrapper for the life of the app.
template <Variant kVariant>
class AppsFlyerHolder : public ComponentSingleton<AppsFlyerHolder<kVariant>> {
 public:
  static void Describe(Schema<AppsFlyerHolder>& schema) {
    schema.Field("_preferences", &AppsFlyerHolder::_preferences);
  }

  /// Made on first use, at the latest when the holder wakes.
  Ref<IAppsFlyerService> AppsFlyerService() {
    if (!_appsFlyerService) {
      _appsFlyerService = Make<MMP::AppsFlyerService>(kVariant, _preferences);
    }
    return _appsFlyerService;
  }

 protected:
  void OnAwakened() override { AppsFlyerService(); }

 private:
  AppsFlyerPreferences _preferences;
  Ref<IAppsFlyerService> _appsFlyerService;
};

using SceneAppsFlyerService = AppsFlyerHolder<Variant::Game>;

}  // namespace Kelvora::MMP

namespace MMP::Analytics {
using SceneAppsFlyerService = Kelvora::MMP::AppsFlyerHolder<Kelvora::MMP::Variant::Toolkit>;
}
