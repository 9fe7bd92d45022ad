#pragma once

#include "analytics/observers/ForParentsObserver.h"
#include "analytics/sender/SceneAnalyticsSender.h"
#include "engine/content/Schema.h"

namespace Kelvora::MMP {

/// Owns one variant's observer of the parents' area for the life of the app.
template <Variant kVariant>
class ForParentsHolder : public ComponentSingleton<ForParentsHolder<kVariant>> {
 public:
  static void Describe(Schema<ForParentsHolder>& schema) {
    schema.Field("_analyticsSender", &ForParentsHolder::_analyticsSender);
  }

  /// Made on first use, at the latest when the holder wakes.
  Ref<MMP::ForParentsObserver> ForParentsObserver() {
    if (!_forParentsObserver) {
      _forParentsObserver = Make<MMP::ForParentsObserver>(_analyticsSender->AnalyticsSender());
    }
    return _forParentsObserver;
  }

 protected:
  void OnAwakened() override { ForParentsObserver(); }
  void OnDestroyed() override { _forParentsObserver->Dispose(); }

 private:
  Ref<SenderHolder<kVariant>> _analyticsSender;
  Ref<MMP::ForParentsObserver> _forParentsObserver;
};

using SceneForParentsObserver = ForParentsHolder<Variant::Game>;

}  // namespace Kelvora::MMP

namespace MMP::Analytics {
using SceneForParentsObserver = Kelvora::MMP::ForParentsHolder<Kelvora::MMP::Variant::Toolkit>;
}
