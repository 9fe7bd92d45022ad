/*
 * Asks the experiment service which variants this install gets, and stores the answer for later
 * launches. Waking notes the platforms under test and may send a request, and the reply comes back
 * through `OnSuccess` or `OnFail`. The stored status steers it all: a request goes out, and an
 * answer is used, only while it is `NotRequested`. `_isRequesting` covers the time in between, but
 * only in memory.
 */
#include "analytics/experiments/ABTestRequester.h"

#include <string_view>

#include "analytics/api/AnalyticsConstants.h"
#include "analytics/api/JsonFields.h"
#include "analytics/experiments/ABTestStatus.h"
#include "engine/content/Schema.h"
#include "engine/core/Enum.h"
#include "engine/storage/Preferences.h"
#include "foundations/preferences/AppPrefs.h"
#include "foundations/web/WebContentRequester.h"
#include "parents/catalogue/ShelfData.h"
#include "platform/Product.h"

namespace Kelvora::Experiments {

namespace {

constexpr const char* kEnvironment = "production";
/// Each becomes a user property of analytics.
constexpr size_t kMostExperiments = 32;

/// True, and logged, once the status no longer waits for an answer. An answer after the start-up's
/// time-out would otherwise put to use a variant of which the service was told nothing.
bool IsSettled(std::string_view answer) {
  const ABTestStatus status = StoredStatus(ABTestStatus::NotRequested);
  if (status == ABTestStatus::NotRequested) {
    return false;
  }
  Log::Warning("ABTestRequester {}: dropped, the status is already {}", answer, EnumName(status));
  return true;
}

}  // namespace

Json ABTestRequest::ToJson() const {
  // The field is an array even for a single key, and an empty key becomes null inside it.
  Json keys = Json::Array();
  for (const std::string& key : ExperimentKeys) {
    keys.Add(MMP::TextOrNull(key));
  }
  return Json::Object({{"bundle_id", MMP::TextOrNull(BundleId)},
                       {"platform", MMP::TextOrNull(Platform)},
                       {"experiment_key", keys},
                       {"environment", MMP::TextOrNull(Environment)}});
}

// The actions let content start a request and deliver its outcome by name, so these texts must
// stay in step with the content.
void ABTestRequester::Describe(Schema<ABTestRequester>& schema) {
  schema.Field("_requestUrl", &ABTestRequester::_requestUrl);
  schema.Field("_activeTests", &ABTestRequester::_activeTests);
  schema.Field("_requestTestOnAwake", &ABTestRequester::_requestTestOnAwake);
  schema.Field("_testOnlyNewInstalls", &ABTestRequester::_testOnlyNewInstalls);
  schema.Field("_currentABTestType", &ABTestRequester::_currentABTestType);
  schema.Field("_poster", &ABTestRequester::_poster);
  schema.Field("_android", &ABTestRequester::_android);
  schema.Field("_ios", &ABTestRequester::_ios);
  schema.Field("_amazon", &ABTestRequester::_amazon);
  schema.Field("_useDebugOptions", &ABTestRequester::_useDebugOptions);
  schema.Field("_bundleId", &ABTestRequester::_bundleId);
  schema.Field("_platform", &ABTestRequester::_platform);
  schema.Field("_experimentKey", &ABTestRequester::_experimentKey);
  schema.Action("RequestABTest", &ABTestRequester::RequestABTest);
  schema.Action("OnSuccess", &ABTestRequester::OnSuccess);
  schema.Action("OnFail", &ABTestRequester::OnFail);
}

void ABTestRequester::WhenAwake() {
  *s_appPreviouslyInstalled = MoreApps::ShelfData::HasShelfHash();
  // Has to come before the platform check, which reads the map filled here. The install flag above
  // is likewise set before `TryRequestABTest` reads it.
  NoteTestingPlatforms();
  if (!HasTestOnThisPlatform()) {
    return;
  }
  if (_requestTestOnAwake) {
    TryRequestABTest();
  }
  // Runs after the request attempt, so a status of `SuccessFail` leads to another post of the
  // success each time the component wakes on a platform under test.
  if (StoredStatus(ABTestStatus::Fail) == ABTestStatus::SuccessFail) {
    _poster->PostABTestSuccess(_currentABTestType);
  }
}

void ABTestRequester::NoteTestingPlatforms() const {
  for (const auto& [store, isOn] :
       {std::pair(Store::STORE_GOOGLE_PLAY, _android), std::pair(Store::STORE_APPLE, _ios),
        std::pair(Store::STORE_AMAZON, _amazon)}) {
    // Overwrites an earlier entry, so the component that woke last decides.
    _testingPlatforms->insert_or_assign(store, isOn);
    Log::Info("AB Testing Platforms === [{}]: {}", EnumName(store), isOn ? "ON" : "OFF");
  }
}

bool ABTestRequester::HasTestOnThisPlatform() {
  // `at` throws for a store without an entry, so this may be called only after
  // `NoteTestingPlatforms`, and a new store must be added there too.
  return _testingPlatforms->at(Context::TargetStore());
}

// True only when a request was handed over. The order of the checks matters: the platform and a
// running request come first, so that a refused call changes nothing stored.
bool ABTestRequester::TryRequestABTest() {
  if (!HasTestOnThisPlatform() || _isRequesting) {
    return false;
  }
  if (_useDebugOptions) {
    // Deletes all preferences, not just those of the experiments, and does so before the status is
    // read.
    Preferences::DeleteAll();
  }
  if (StoredStatus(ABTestStatus::NotRequested) != ABTestStatus::NotRequested) {
    return false;
  }
  if (_testOnlyNewInstalls && *s_appPreviouslyInstalled) {
    // Storing `Fail` settles the matter for this install: later calls stop at the status check
    // above, even if the content stops limiting the test to new installs.
    StoreStatus(ABTestStatus::Fail);
    return false;
  }
  const ABTestRequest request = BuildRequest();
  Log::Info("request.BundleId: {} request.Platform: {}", request.BundleId, request.Platform);
  Owner().Find<WebContentRequester>()->SendPostRequest(AnalyticsConstants::OnApiHost(_requestUrl),
                                                       request.ToJson().ToText());
  // Blocks a second request until either handler clears it. If the app ends before the answer, the
  // stored status is still `NotRequested`, and the next launch can ask again.
  _isRequesting = true;
  return true;
}

ABTestRequest ABTestRequester::BuildRequest() const {
  // Debug options replace the bundle, the platform and the list of keys with the content's values,
  // but the environment stays the same.
  if (_useDebugOptions) {
    return {_bundleId, _platform, {_experimentKey}, kEnvironment};
  }
  return {App::Get<platform::Product>().identifier, Context::PlatformString(),
          _activeTests->GetExperimentKeys(), kEnvironment};
}

// Shared with the component that sets the user properties. One element that is not an object
// throws, and the whole reply is lost with it.
std::vector<ExperimentResponseData> ABTestRequester::DeserializeResponse(const std::string& reply) {
  const Json elements = Json::Parse(reply);
  if (!elements.IsArray()) {
    throw JsonError("The experiment service did not answer with an array");
  }
  std::vector<ExperimentResponseData> experiments;
  for (const Json& element : elements.FirstItems(kMostExperiments, "experiments")) {
    experiments.push_back(ExperimentResponseData::FromJson(element));
  }
  return experiments;
}

void ABTestRequester::OnSuccess(const std::string& reply) {
  // Cleared before anything can return or throw. If the reply cannot be parsed, the exception
  // leaves the status at `NotRequested`, and another request is possible.
  _isRequesting = false;
  if (IsSettled("Response")) {
    return;
  }
  const std::vector<ExperimentResponseData> experiments = DeserializeResponse(reply);
  if (experiments.empty()) {
    StoreStatus(ABTestStatus::Fail);
    Log::Info("ABTestRequester Response: FAIL Empty Array");
    return;
  }
  // Stored before the experiments are looked at, so a reply that holds only unknown keys also
  // counts as launched.
  StoreStatus(ABTestStatus::Launched);
  for (const ExperimentResponseData& experiment : experiments) {
    StoreExperiment(experiment);
  }
}

// Takes a copy because it changes the environment before saving. An unknown key skips this one
// experiment, and the caller's loop goes on with the rest.
void ABTestRequester::StoreExperiment(ExperimentResponseData experiment) const {
  const AppStorageKey key = _activeTests->GetStorageKey(experiment.ExperimentKey);
  if (key == AppStorageKey::UnknownExperiment) {
    Log::Info("ABTestRequester Response: FAIL UnknownExperiment");
    return;
  }
  // Replaces whatever environment the reply named, so the stored one is the one that was asked
  // for.
  experiment.Environment = kEnvironment;
  // The text includes the target, which `ExperimentData::Stored` does not read back.
  AppPrefs::SetString(AppSection::ABTest, key, experiment.ToJson().ToText());
  Log::Info("ABTestRequester Response: TEST FOR [{}] IS REQUESTED SUCCESSFULLY", EnumName(key));
}

// A failed request is final: with `Fail` stored, later launches no longer ask.
void ABTestRequester::OnFail() {
  _isRequesting = false;
  if (IsSettled("OnFail")) {
    return;
  }
  Log::Info("ABTestRequester OnFail");
  StoreStatus(ABTestStatus::Fail);
}

}  // namespace Kelvora::Experiments
