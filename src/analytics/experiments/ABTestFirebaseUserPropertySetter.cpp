/*
 * Turns the experiment service's raw reply into user properties on the analytics client. The reply
 * is parsed at once with the requester's own parser, and a coroutine then waits for the flag
 * before it sets a property for each experiment.
 */
#include "analytics/experiments/ABTestFirebaseUserPropertySetter.h"

#include "analytics/experiments/ABTestRequester.h"
#include "engine/content/Schema.h"
#include "platform/AnalyticsClient.h"

namespace Kelvora::Experiments {

namespace {

// Applies to the whole name, so the default prefix "ab_" leaves 21 characters for the experiment's
// key.
constexpr size_t kLongestPropertyName = 24;

}  // namespace

void ABTestFirebaseUserPropertySetter::Describe(Schema<ABTestFirebaseUserPropertySetter>& schema) {
  schema.Field("IsFirebaseInitialized", &ABTestFirebaseUserPropertySetter::IsFirebaseInitialized);
  schema.Action("OnSuccess", &ABTestFirebaseUserPropertySetter::OnSuccess);
}

void ABTestFirebaseUserPropertySetter::OnSuccess(const std::string& reply) {
  // A reply that is not an array throws here, before any property is set.
  ProcessExperiments(ABTestRequester::DeserializeResponse(reply));
}

Task<> ABTestFirebaseUserPropertySetter::ProcessExperiments(
    std::vector<ExperimentResponseData> experiments) {
  // The list was taken by value, so it survives this wait. The destroy token ties the wait to the
  // component's life, as the condition reads a member.
  co_await WaitUntil([this] { return IsFirebaseInitialized; }, DestroyToken());
  for (const ExperimentResponseData& experiment : experiments) {
    const std::string name = ExperimentKeyToUserProperty(experiment.ExperimentKey);
    if (name.size() > kLongestPropertyName) {
      Log::Error("[ABTestFirebaseUserPropertySetter] Property {} is longer than {} characters.",
                 name, kLongestPropertyName);
    }
    App::Get<platform::AnalyticsClient>().SetUserProperty(name, experiment.VariantKey);
  }
}

}  // namespace Kelvora::Experiments
