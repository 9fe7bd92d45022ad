#pragma once

#include "analytics/attribution/AdAttributionTokenService.h"
#include "foundations/singleton/ComponentSingleton.h"

namespace Kelvora::MMP {

/// Owns one variant's token service, and has it post in its first frame.
template <Variant kVariant>
class AdAttributionHolder : public ComponentSingleton<AdAttributionHolder<kVariant>> {
 public:
  /// Made on first use, at the latest when the holder wakes.
  Ref<AdAttributionTokenService> AdAttribution() {
    if (!_adAttribution) {
      _adAttribution = Make<AdAttributionTokenService>(kVariant);
    }
    return _adAttribution;
  }

 protected:
  void OnAwakened() override { AdAttribution(); }
  void OnStarted() override { _adAttribution->TrackFirstStart(); }
  void OnDestroyed() override { _adAttribution->Dispose(); }

 private:
  Ref<AdAttributionTokenService> _adAttribution;
};

using SceneAdAttributionTokenService = AdAttributionHolder<Variant::Game>;

}  // namespace Kelvora::MMP

namespace MMP::Analytics {
using SceneAdAttributionTokenService =
    Kelvora::MMP::AdAttributionHolder<Kelvora::MMP::Variant::Toolkit>;
}
