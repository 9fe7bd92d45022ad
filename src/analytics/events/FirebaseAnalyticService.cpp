/*
 * Sends a typed game event under its enum member's name and drops the context and the object
 * arguments. The result is true whenever the send returns, and a failure leaves as an exception,
 * not as false.
 */
#include "analytics/events/FirebaseAnalyticService.h"

#include "analytics/events/FirebaseSender.h"
#include "engine/core/Enum.h"

namespace Kelvora::Analytics {

Task<bool> FirebaseAnalyticService::SendEvent(EventType type, EventContext /*context*/,
                                              EventObjectType /*objectType*/,
                                              EventObjectID /*objectId*/,
                                              ParameterMap additionalInfo) {
  co_await FirebaseSender::SendEvent(EnumName(type), std::move(additionalInfo));
  co_return true;
}

}  // namespace Kelvora::Analytics
