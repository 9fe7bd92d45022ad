#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Task.h"

namespace platform {

struct AnalyticsParameter {
  using Value = std::variant<std::string, std::int64_t, double>;

  std::string name;
  Value value;

  bool operator==(const AnalyticsParameter&) const = default;
};

/// The client of the analytics service, as `App::Get<AnalyticsClient>()`.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  /// Finishes in a later frame, when the client is ready for use; fails when it cannot be.
  virtual engine::Task<> CheckAndFixDependenciesAsync() = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) = 0;
  virtual void SetUserProperty(const std::string& name, std::string value) = 0;
};

}  // namespace platform
