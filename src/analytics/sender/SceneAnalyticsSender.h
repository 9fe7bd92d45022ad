#pragma once

#include "analytics/sender/AnalyticsSender.h"
#include "foundations/singleton/ComponentSingleton.h"

namespace Kelvora::MMP {

/// Owns one variant's pipeline for the life of the app.
template <Variant kVariant>
class SenderHolder : public ComponentSingleton<SenderHolder<kVariant>> {
 public:
  /// Built on first use, at the latest when the holder wakes.
  Ref<MMP::AnalyticsSender> AnalyticsSender() {
    if (!_analyticsSender) {
      _analyticsSender = MMP::AnalyticsSender::Create(kVariant);
    }
    return _analyticsSender;
  }

 protected:
  void OnAwakened() override { AnalyticsSender(); }
  void OnDestroyed() override { _analyticsSender->Dispose(); }

 private:
  Ref<MMP::AnalyticsSender> _analyticsSender;
};

using SceneAnalyticsSender = SenderHolder<Variant::Game>;

}  // namespace Kelvora::MMP

namespace MMP::Analytics {
using SceneAnalyticsSender = Kelvora::MMP::SenderHolder<Kelvora::MMP::Variant::Toolkit>;
}
