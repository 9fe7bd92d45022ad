#pragma once

#include <string>
#include <vector>

#include "analytics/api/ExperimentData.h"
#include "engine/Scripting.h"

namespace Kelvora::Experiments {

/// Sets one user property for each variant of the experiment service's reply.
class ABTestFirebaseUserPropertySetter : public Component {
 public:
  static void Describe(Schema<ABTestFirebaseUserPropertySetter>& schema);

  void OnSuccess(const std::string& reply);

  /// The properties wait while this is false.
  bool IsFirebaseInitialized = true;

 protected:
  virtual Task<> ProcessExperiments(std::vector<ExperimentResponseData> experiments);
  virtual std::string ExperimentKeyToUserProperty(const std::string& key) const {
    return "ab_" + key;
  }
};

}  // namespace Kelvora::Experiments
