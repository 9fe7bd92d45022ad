#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnalyticsClient.h"
#include "platform/AttributionClient.h"

namespace platform {

/// An event as the analytics client received it.
struct LoggedEvent {
  /// Throws when the event has no such parameter.
  const AnalyticsParameter::Value& operator[](std::string_view parameter) const;

  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

/// Keeps what a phone would upload. Nothing leaves the machine.
class DesktopAnalytics : public AnalyticsClient {
 public:
  enum class Dependencies { Available, Pending, Missing };

  engine::Task<> CheckAndFixDependenciesAsync() override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) override;
  void SetUserProperty(const std::string& name, std::string value) override;

  std::vector<std::string> EventNames() const;
  std::vector<LoggedEvent> EventsNamed(std::string_view name) const;

  /// The check waits while this is `Pending`, and fails when it is `Missing`.
  Dependencies dependencies = Dependencies::Available;

  bool collectionEnabled = false;
  /// The most recent ones, oldest first.
  std::vector<LoggedEvent> events;
  std::map<std::string, std::string> userProperties;
};

/// Knows this install by an id of its own, and keeps the events that a phone would upload.
class DesktopAttribution : public AttributionClient {
 public:
  std::string DeviceId() override;
  void SendEvent(std::string name, EventValues values) override;

  std::vector<std::pair<std::string, EventValues>> events;
};

}  // namespace platform
