/*
 * Turns an event's loosely typed parameters into the types that the analytics client takes, and
 * logs the event. The whole list is converted before the client gets the event, so one bad value
 * stops the event instead of going missing from it. Order and repeated keys are kept.
 */
#include "services/reporting/FirebaseExtensions.h"

#include <fmt/core.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/TypeName.h"

namespace {

using platform::AnalyticsParameter;

// std::any_cast matches the exact stored type and converts nothing, hence one test for each
// accepted type. A bool or an unsigned integer falls through to the last throw.
AnalyticsParameter::Value Convert(const std::string& key, const std::any& value) {
  if (!value.has_value() || value.type() == typeid(std::nullptr_t)) {
    throw std::invalid_argument(fmt::format("Value for key '{}' is null.", key));
  }
  if (const auto* text = std::any_cast<std::string>(&value)) {
    return *text;
  }
  // A string literal is stored in std::any as a pointer, so its characters are copied into a
  // string here.
  if (const auto* literal = std::any_cast<const char*>(&value)) {
    return std::string(*literal);
  }
  if (const auto* number = std::any_cast<std::int64_t>(&value)) {
    return *number;
  }
  if (const auto* number = std::any_cast<double>(&value)) {
    return *number;
  }
  // The int 2 is sent as a 64-bit 2; a float is widened to double below in the same way.
  if (const auto* number = std::any_cast<std::int32_t>(&value)) {
    return std::int64_t{*number};
  }
  if (const auto* number = std::any_cast<float>(&value)) {
    return double{*number};
  }
  throw std::invalid_argument(fmt::format("Unsupported parameter type for key '{0}': {1}", key,
                                          engine::TypeName(value.type())));
}

}  // namespace

void FirebaseExtensions::SendEventWithLog(const std::string& name, const ParameterMap& parameters) {
  engine::App::Get<platform::AnalyticsClient>().LogEvent(name, GetParameters(parameters));
}

std::vector<AnalyticsParameter> FirebaseExtensions::GetParameters(const ParameterMap& parameters) {
  std::vector<AnalyticsParameter> converted;
  converted.reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    converted.push_back({key, Convert(key, value)});
  }
  return converted;
}
