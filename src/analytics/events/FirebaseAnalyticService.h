#pragma once

#include "analytics/events/IAnalyticService.h"

namespace Kelvora::Analytics {

/// Passes the game's events to the analytics client, once that is ready.
class FirebaseAnalyticService : public engine::Object, public IAnalyticService {
 public:
  engine::Task<bool> SendEvent(EventType type, EventContext context, EventObjectType objectType,
                               EventObjectID objectId, ParameterMap additionalInfo) override;
};

}  // namespace Kelvora::Analytics

using Kelvora::Analytics::FirebaseAnalyticService;
