#pragma once

#include <optional>
#include <string>

#include "analytics/api/AnalyticsConstants.h"
#include "analytics/api/ExperimentData.h"
#include "engine/Scripting.h"

namespace Kelvora::Experiments {

/// Tells the experiment service that a variant has been put to use. It posts through the
/// `WebContentRequester` of its object, whose events call `OnSuccess` and `OnFail`.
class ABTestResultPoster : public Component {
 public:
  static void Describe(Schema<ABTestResultPoster>& schema);

  /// Confirms the record that is stored under the key, if it awaits that.
  void PostABTestSuccess(AppStorageKey key);
  void PostDebugSuccess() { PostABTestSuccess(AppStorageKey::MainExperiment); }

  static void OnSuccess(const std::string& reply);
  static void OnFail();

 private:
  std::optional<ExperimentData> RecordToConfirm(AppStorageKey key) const;

  std::string _successUrl = AnalyticsConstants::ApiUrl("/apps/ab-testing/success");

  /// Confirms the two values below, whatever is stored.
  bool _useDebugOptions = false;
  std::string _experimentKey;
  std::string _variantKey;
};

}  // namespace Kelvora::Experiments

using Kelvora::Experiments::ABTestResultPoster;
