/*
 * Confirms a variant to the experiment service and records how that went. PostABTestSuccess asks
 * RecordToConfirm for the record and posts it; the outcome comes back through OnSuccess or OnFail,
 * which store the status that RecordToConfirm reads on the next call. Both handlers are static, so
 * the stored status is all that links a post with its outcome.
 */
#include "analytics/experiments/ABTestResultPoster.h"

#include "analytics/experiments/ABTestRequester.h"
#include "analytics/experiments/ABTestStatus.h"
#include "engine/content/Schema.h"
#include "foundations/web/WebContentRequester.h"

namespace Kelvora::Experiments {

namespace {

struct StatusCodeData {
  int StatusCode = 0;  ///< 0 for accepted.
};

/// What matters of the reply to a confirmation.
struct SuccessResponseData {
  // Empty when the reply has no error member, which is not the same as code 0.
  std::optional<StatusCodeData> Error;
};

SuccessResponseData ReadResponse(const std::string& reply) {
  const Json error = Json::Parse(reply).MemberIgnoringCase("error");
  if (error.IsNull()) {
    return {};
  }
  return {StatusCodeData{error.MemberIgnoringCase("code").AsInt()}};
}

bool IsAccepted(const std::string& reply) {
  try {
    const SuccessResponseData response = ReadResponse(reply);
    // Acceptance has to be explicit: {"error": {"code": 0}} passes, while {} and a code of 5 do
    // not.
    return response.Error && response.Error->StatusCode == 0;
  } catch (const JsonError&) {
    return false;
  }
}

}  // namespace

void ABTestResultPoster::Describe(Schema<ABTestResultPoster>& schema) {
  schema.Field("_successUrl", &ABTestResultPoster::_successUrl);
  schema.Field("_useDebugOptions", &ABTestResultPoster::_useDebugOptions);
  schema.Field("_experimentKey", &ABTestResultPoster::_experimentKey);
  schema.Field("_variantKey", &ABTestResultPoster::_variantKey);
  schema.Action("PostABTestSuccess", &ABTestResultPoster::PostABTestSuccess);
  schema.Action("PostDebugSuccess", &ABTestResultPoster::PostDebugSuccess);
  schema.Action("OnSuccess", &ABTestResultPoster::OnSuccess);
  schema.Action("OnFail", &ABTestResultPoster::OnFail);
}

void ABTestResultPoster::PostABTestSuccess(AppStorageKey key) {
  // Comes before the debug values are looked at, so even those are posted only where the requester
  // has a test. The requester must have woken by now.
  if (!ABTestRequester::HasTestOnThisPlatform()) {
    return;
  }
  if (const std::optional<ExperimentData> record = RecordToConfirm(key)) {
    Owner().Find<WebContentRequester>()->SendPostRequest(_successUrl, record->ToJson().ToText());
  }
}

std::optional<ExperimentData> ABTestResultPoster::RecordToConfirm(AppStorageKey key) const {
  if (_useDebugOptions) {
    return ExperimentData{.ExperimentKey = _experimentKey, .VariantKey = _variantKey};
  }
  // With no status stored, the fallback counts as Launched, and the lookup of the record decides
  // whether anything is posted.
  const ABTestStatus status = StoredStatus(ABTestStatus::Launched);
  if (status != ABTestStatus::Launched && status != ABTestStatus::SuccessFail) {
    return std::nullopt;
  }
  return ExperimentData::Stored(key);
}

void ABTestResultPoster::OnSuccess(const std::string& reply) {
  // A reply that is not accepted leaves the status alone, so a Launched record still counts as
  // unconfirmed when GameAbTestService next starts.
  if (IsAccepted(reply)) {
    StoreStatus(ABTestStatus::Success);
    Log::Info("ABTestResultPoster Response: SUCCESS");
  }
}

void ABTestResultPoster::OnFail() {
  Log::Info("ABTestResultPoster OnFail");
  StoreStatus(ABTestStatus::SuccessFail);
}

}  // namespace Kelvora::Experiments
