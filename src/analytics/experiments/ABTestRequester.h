#pragma once

#include <map>
#include <string>
#include <vector>

#include "analytics/api/ExperimentData.h"
#include "analytics/experiments/ABTestResultPoster.h"
#include "analytics/experiments/ActiveABTestList.h"
#include "foundations/target/Context.h"

namespace Kelvora::Experiments {

/// What the experiment service is asked.
struct ABTestRequest {
  Json ToJson() const;

  std::string BundleId;
  std::string Platform;
  std::vector<std::string> ExperimentKeys;
  std::string Environment;
};

/// Asks, once for each install, which variants it gets, and stores them. It posts through the
/// `WebContentRequester` of its object, whose events call `OnSuccess` and `OnFail`.
class ABTestRequester : public Component {
 public:
  /// Just before the bootstrapper, which asks for the experiment as it wakes.
  static constexpr int kExecutionOrder = -101;

  static void Describe(Schema<ABTestRequester>& schema);

  /// Throws JsonError unless the text is an array of objects.
  static std::vector<ExperimentResponseData> DeserializeResponse(const std::string& reply);

  /// Needs a requester that has woken.
  static bool HasTestOnThisPlatform();

  void RequestABTest() { TryRequestABTest(); }

  /// Whether this call sent a request.
  bool TryRequestABTest();

  void OnSuccess(const std::string& reply);
  void OnFail();

 protected:
  int ExecutionOrder() const override { return kExecutionOrder; }
  void WhenAwake() override;

 private:
  void NoteTestingPlatforms() const;
  ABTestRequest BuildRequest() const;
  void StoreExperiment(ExperimentResponseData experiment) const;

  static inline AppLocal<std::map<Store, bool>> _testingPlatforms;
  static inline AppLocal<bool> s_appPreviouslyInstalled;

  std::string _requestUrl;
  Ref<ActiveABTestList> _activeTests;
  bool _requestTestOnAwake = true;
  bool _testOnlyNewInstalls = true;

  /// The record whose confirmation is posted again after a failure.
  AppStorageKey _currentABTestType = AppStorageKey::Meta;
  Ref<ABTestResultPoster> _poster;

  bool _android = true;
  bool _ios = true;
  bool _amazon = true;

  /// Wipes all preferences, and asks with the three values below.
  bool _useDebugOptions = false;
  std::string _bundleId;
  std::string _platform = "ios";
  std::string _experimentKey;

  bool _isRequesting = false;
};

}  // namespace Kelvora::Experiments

using Kelvora::Experiments::ABTestRequester;
