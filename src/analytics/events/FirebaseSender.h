#pragma once

#include <optional>
#include <string>

#include "analytics/api/ExperimentData.h"
#include "engine/Scripting.h"
#include "engine/core/CompletionSource.h"
#include "services/reporting/FirebaseExtensions.h"

namespace Kelvora::Analytics {

/// The front of the analytics client. What is sent before the client has started waits in memory,
/// and goes out in order when it has.
class FirebaseSender {
 public:
  /// Fails when a parameter cannot be converted.
  static Task<> SendEvent(std::string name, ParameterMap parameters = {});

  /// Without an experiment the property is "ab_none".
  static Task<> SetABTestProp(std::optional<ExperimentData> experiment);

  /// The client has started: lets the waiting events go, and describes the install.
  static void SetInitializeStatusFirebase();

 private:
  static void SetIsFirstOpenUserProp();

  static inline AppLocal<CompletionSource<>> InitCompletionSource;
};

}  // namespace Kelvora::Analytics

using Kelvora::Analytics::FirebaseSender;
