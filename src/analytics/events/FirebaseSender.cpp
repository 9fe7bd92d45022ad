/*
 * Holds events and the experiment property back behind one completion source until the analytics
 * client has started. The coroutines await it before they touch the client.
 * `SetInitializeStatusFirebase` opens that gate and sets the properties of the install directly,
 * without waiting, so it must be called only when the client is ready.
 */
#include "analytics/events/FirebaseSender.h"

#include "analytics/events/EventType.h"
#include "engine/core/Enum.h"
#include "engine/storage/Preferences.h"
#include "platform/Product.h"

namespace Kelvora::Analytics {

namespace {

constexpr const char* kAnalyticsVersion = "v4";
constexpr const char* kFirstOpenKey = "is_first_open";

void SetUserProperty(const std::string& name, const std::string& value) {
  App::Get<platform::AnalyticsClient>().SetUserProperty(name, value);
  Log::Info("[FIREBASE] UserProperty: [{0}] Value: [{1}]", name, value);
}

}  // namespace

Task<> FirebaseSender::SendEvent(std::string name, ParameterMap parameters) {
  co_await InitCompletionSource->GetTask();
  FirebaseExtensions::SendEventWithLog(name, parameters);
}

Task<> FirebaseSender::SetABTestProp(std::optional<ExperimentData> experiment) {
  co_await InitCompletionSource->GetTask();
  // Without an experiment both key and variant read "none", so the property "ab_none" gets the
  // value "none".
  const ExperimentData shown =
      experiment.value_or(ExperimentData{.ExperimentKey = "none", .VariantKey = "none"});
  SetUserProperty(EnumName(UserPropertyType::ab_) + shown.ExperimentKey, shown.VariantKey);
}

void FirebaseSender::SetInitializeStatusFirebase() {
  InitCompletionSource->Complete();
  SetIsFirstOpenUserProp();
  SetUserProperty(EnumName(UserPropertyType::analytics_version), kAnalyticsVersion);
  SetUserProperty(EnumName(UserPropertyType::version_build_number),
                  App::Get<platform::Product>().version);
}

void FirebaseSender::SetIsFirstOpenUserProp() {
  // Must be read before the next line writes the key. Only the key's presence counts, not its
  // text: the first call reports "True", and each later one "False" while the key is kept.
  const bool isFirst = !Preferences::HasKey(kFirstOpenKey);
  Preferences::SetString(kFirstOpenKey, "false");
  SetUserProperty(EnumName(UserPropertyType::is_first_open), isFirst ? "True" : "False");
}

}  // namespace Kelvora::Analytics
