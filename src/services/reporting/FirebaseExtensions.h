#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "platform/AnalyticsClient.h"

/// An event's parameters, in the order in which they are sent. A value is a text, a 32-bit or
/// 64-bit integer, or a 32-bit or 64-bit float: `{{"AppID", bundleId}, {"position", 2}}`.
using ParameterMap = std::vector<std::pair<std::string, std::any>>;

/// Hands events to the analytics client at once, whether or not it has been started.
class FirebaseExtensions {
 public:
  /// Throws what `GetParameters` throws; the event is not logged then.
  static void SendEventWithLog(const std::string& name, const ParameterMap& parameters = {});

  /// Throws std::invalid_argument for a value that is empty or of another type.
  static std::vector<platform::AnalyticsParameter> GetParameters(const ParameterMap& parameters);
};
