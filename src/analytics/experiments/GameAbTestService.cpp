/*
 * Settles the install's variant at launch and reports it. InitializeAsync requests a variant only
 * while no outcome is stored, then raises the flag behind Initialized, hands the stored record to
 * Firebase and posts a confirmation that is still due. RequestAsync turns an exception or a
 * timeout into a stored Fail, so the steps after it still run.
 */
#include "analytics/experiments/GameAbTestService.h"

#include "analytics/events/FirebaseSender.h"
#include "analytics/experiments/ABTestStatus.h"
#include "engine/content/Schema.h"
#include "engine/net/Network.h"
#include "parents/catalogue/ShelfData.h"

namespace Kelvora::Experiments {

void AbTestComponents::Describe(Schema<AbTestComponents>& schema) {
  schema.Field("Requester", &AbTestComponents::Requester);
  schema.Field("Poster", &AbTestComponents::Poster);
  schema.Field("ResultHandler", &AbTestComponents::ResultHandler);
}

std::optional<ExperimentData> GameAbTestService::GetExperimentData() const {
  return ExperimentData::Stored(AppStorageKey::MainExperiment);
}

Task<> GameAbTestService::InitializeAsync(CancellationToken token) {
  // Any stored status other than NotRequested, even Fail, rules out another request at later
  // launches. A shelf hash does so too.
  if (!MoreApps::ShelfData::HasShelfHash() &&
      StoredStatus(ABTestStatus::NotRequested) == ABTestStatus::NotRequested) {
    co_await RequestAsync(token);
  }
  _initialized = true;
  // Read after the request, so that a variant it has just stored is included.
  FirebaseSender::SetABTestProp(GetExperimentData());

  // Also makes up for a launch that ended between the variant and its confirmation.
  const bool isUnconfirmed = StoredStatus(ABTestStatus::NotRequested) == ABTestStatus::Launched;
  // While offline the status stays Launched, which leaves the confirmation to a later launch.
  if (isUnconfirmed && App::Get<Network>().IsReachable()) {
    _components.Poster->PostABTestSuccess(AppStorageKey::MainExperiment);
  }
}

Task<> GameAbTestService::RequestAsync(CancellationToken token) {
  // The request could only fail. It ends the same way unsent, and being offline is no error.
  if (!App::Get<Network>().IsReachable()) {
    _components.Requester->OnFail();
    co_return;
  }
  try {
    _components.Requester->RequestABTest();
    // A service that stays silent holds up Initialized() for 15 seconds at most.
    co_await WithTimeout(_components.ResultHandler->WaitForAbTestAsync(token), kTimeoutSeconds);
  } catch (const std::exception& error) {
    Log::Warning("[GameAbTestService] {}", error.what());
    StoreStatus(ABTestStatus::Fail);
  }
}

}  // namespace Kelvora::Experiments
