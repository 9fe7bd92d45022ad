#pragma once

#include <optional>

#include "analytics/attribution/SceneAppsFlyerService.h"
#include "analytics/sender/SceneAnalyticsSender.h"
#include "analytics/sender/SessionStartTracker.h"

namespace Kelvora::MMP {

/// The game's link to the pipeline: reports the install's first start, and the start of each
/// session.
class MMPAnalyticService : public ComponentSingleton<MMPAnalyticService> {
 public:
  static void Describe(Schema<MMPAnalyticService>& schema);

  void TrackSessionStart();

 protected:
  void OnStarted() override { TrackLaunch(DestroyToken()); }
  void WhenFocusChanged(bool focused) override;

 private:
  /// Waits for the experiment, which the first start names.
  Task<> TrackLaunch(CancellationToken token);

  Ref<SceneAnalyticsSender> _mmpAnalyticsSender;
  Ref<SceneAppsFlyerService> _appsflyerService;
  std::optional<SessionStartTracker> _sessionStartTracker;
};

}  // namespace Kelvora::MMP
