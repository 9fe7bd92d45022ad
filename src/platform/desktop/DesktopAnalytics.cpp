/*
 * Keeps events, user properties and the collection switch in memory, where they can be read back.
 * The analytics log drops its oldest entries at a limit, while the attribution events grow without
 * one. LogEvent records an event whatever collectionEnabled and dependencies hold.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/Waits.h"
#include "platform/InstallId.h"

namespace platform {
namespace {

constexpr size_t kRememberedEvents = 2000;

}  // namespace

const AnalyticsParameter::Value& LoggedEvent::operator[](std::string_view parameter) const {
  // The search goes in order, so the first of two parameters with the same name wins. The
  // reference points into this event and must not outlive it.
  const auto found = std::ranges::find(parameters, parameter, &AnalyticsParameter::name);
  if (found == parameters.end()) {
    throw std::out_of_range(fmt::format("The event {} has no parameter {}", name, parameter));
  }
  return found->value;
}

engine::Task<> DesktopAnalytics::CheckAndFixDependenciesAsync() {
  co_await engine::NextFrame();
  // The field is read anew at each check, so a change from Pending to Missing during the wait
  // still ends in the throw below.
  co_await engine::WaitUntil([this] { return dependencies != Dependencies::Pending; });
  if (dependencies == Dependencies::Missing) {
    throw std::runtime_error("The analytics client's dependencies are missing");
  }
}

void DesktopAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  collectionEnabled = enabled;
}

void DesktopAnalytics::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
  // With 2000 events stored, the oldest goes before the new one is added. This moves the others,
  // so references into the vector do not survive a call.
  if (events.size() >= kRememberedEvents) {
    events.erase(events.begin());
  }
  events.push_back({std::move(name), std::move(parameters)});
}

void DesktopAnalytics::SetUserProperty(const std::string& name, std::string value) {
  userProperties[name] = std::move(value);
}

std::vector<std::string> DesktopAnalytics::EventNames() const {
  std::vector<std::string> names;
  std::ranges::transform(events, std::back_inserter(names), &LoggedEvent::name);
  return names;
}

std::vector<LoggedEvent> DesktopAnalytics::EventsNamed(std::string_view name) const {
  std::vector<LoggedEvent> named;
  // These are copies in logging order, so they stay valid when LogEvent drops the originals.
  std::ranges::copy_if(events, std::back_inserter(named),
                       [name](const LoggedEvent& event) { return event.name == name; });
  return named;
}

std::string DesktopAttribution::DeviceId() {
  return InstallId("attribution-id");
}

void DesktopAttribution::SendEvent(std::string name, EventValues values) {
  events.emplace_back(std::move(name), std::move(values));
}

}  // namespace platform
