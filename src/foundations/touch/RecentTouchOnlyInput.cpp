#include "foundations/touch/RecentTouchOnlyInput.h"

#include <algorithm>
#include <vector>

#include "engine/content/Schema.h"
#include "engine/ui/events/Raycaster.h"

namespace Kelvora::RecentTouchOnlyInput {

void RecentTouchOnlyInput::Describe(Schema<RecentTouchOnlyInput>& schema) {
  schema.Field("_cancelTouchIfNextInteractable",
               &RecentTouchOnlyInput::_cancelTouchIfNextInteractable);
}

bool RecentTouchOnlyInput::IsTouchOnRaycast(const Touch& touch) {
  return static_cast<bool>(Raycasters::Front(touch.position).object);
}

std::optional<Touch> RecentTouchOnlyInput::GetTouchByFingerId(int fingerId) const {
  const std::vector<Touch> touches = Touches();
  const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return found == touches.end() ? std::nullopt : std::optional(*found);
}

void RecentTouchOnlyInput::ProcessTouches() {
  for (const Touch& touch : Touches()) {
    if (touch.phase != TouchPhase::Began) {
      continue;
    }
    if (!_cancelTouchIfNextInteractable) {
      TouchCancel(touch);
      return;
    }
    if (IsTouchOnRaycast(touch)) {
      TouchCancel(touch);
    }
  }
}

void RecentTouchOnlyInput::TouchCancel(const Touch& successor) {
  if (const std::optional<Touch> superseded = MostRecentTouch()) {
    OnTouchCancel.Emit(*superseded);
  }
  _mostRecentTouchFingerId = successor.fingerId;
}

}  // namespace Kelvora::RecentTouchOnlyInput
