#pragma once

#include <any>
#include <initializer_list>
#include <utility>

#include "analytics/events/EventType.h"
#include "engine/core/Task.h"
#include "services/container/AllServices.h"
#include "services/reporting/FirebaseExtensions.h"

namespace Kelvora::Analytics {

/// Where the game reports what the child does.
class IAnalyticService : public IService {
 public:
  virtual engine::Task<bool> SendEvent(EventType type, EventContext context,
                                       EventObjectType objectType, EventObjectID objectId,
                                       ParameterMap additionalInfo) = 0;

  /// `SendEvent` with no context, and without waiting for it.
  void Report(EventType type, std::initializer_list<std::pair<ParamType, std::any>> parameters);
};

}  // namespace Kelvora::Analytics

using Kelvora::Analytics::IAnalyticService;
