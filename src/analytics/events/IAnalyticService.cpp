/*
 * Turns typed parameters into named ones and starts the send without awaiting it, so the caller
 * learns nothing of the result.
 */
#include "analytics/events/IAnalyticService.h"

#include "engine/core/Enum.h"

namespace Kelvora::Analytics {

void IAnalyticService::Report(EventType type,
                              std::initializer_list<std::pair<ParamType, std::any>> parameters) {
  ParameterMap named;
  for (const auto& [key, value] : parameters) {
    // Copies the value, since the elements of an initializer list are const and cannot be moved
    // from.
    named.emplace_back(engine::EnumName(key), value);
  }
  SendEvent(type, EventContext::none, EventObjectType::none, EventObjectID::none, std::move(named));
}

}  // namespace Kelvora::Analytics
