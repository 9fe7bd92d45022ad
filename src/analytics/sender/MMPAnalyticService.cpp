/*
 * Queues the install's first start once the experiment service is ready, then a session start at
 * launch and at each gain of focus. Both go through the sender that the scene's holder builds on
 * first use. The focus path does not wait for the experiment, so a session start can be queued
 * before the first start.
 */
#include "analytics/sender/MMPAnalyticService.h"

#include "analytics/experiments/GameAbTestService.h"
#include "engine/content/Schema.h"
#include "engine/localization/Localization.h"
#include "foundations/target/Context.h"

namespace Kelvora::MMP {

void MMPAnalyticService::Describe(Schema<MMPAnalyticService>& schema) {
  schema.Field("_mmpAnalyticsSender", &MMPAnalyticService::_mmpAnalyticsSender);
  schema.Field("_appsflyerService", &MMPAnalyticService::_appsflyerService);
}

Task<> MMPAnalyticService::TrackLaunch(CancellationToken token) {
  const Ref<IGameAbTestService> experiments = AllServices::Single<IGameAbTestService>();
  co_await WaitUntil([experiments] { return experiments->Initialized(); }, token);

  // Stays empty when the service is ready but has no experiment; the first start then goes out
  // without one.
  std::optional<AbTestVariant> abTestVariant;
  if (const std::optional<ExperimentData> record = experiments->GetExperimentData()) {
    abTestVariant = {.experiment_key = record->ExperimentKey, .variant_key = record->VariantKey};
  }
  _mmpAnalyticsSender->AnalyticsSender()->TrackFirstStart(
      abTestVariant, _appsflyerService->AppsFlyerService()->Id());
  // In the editor, only a gain of focus reports a session start.
  if (!Context::IsEditor()) {
    TrackSessionStart();
  }
}

void MMPAnalyticService::WhenFocusChanged(bool focused) {
  if (focused) {
    TrackSessionStart();
  }
}

void MMPAnalyticService::TrackSessionStart() {
  if (!_sessionStartTracker) {
    _sessionStartTracker.emplace(_mmpAnalyticsSender->AnalyticsSender());
  }
  _sessionStartTracker->TrackSessionStart(Localization::CurrentLanguage());
}

}  // namespace Kelvora::MMP
