/*
 * Compares the saved level total with the prompt schedule and opens the rating popup when one is
 * due. The finished level must be counted before the call.
 */
#include "shell/rating/RateUsLogic.h"

#include "engine/Scripting.h"
#include "parents/rating/RateUs.h"
#include "services/progress/SavedData.h"

namespace Kelvora::Trekko::Data {

namespace {

constexpr int kLevelsBetweenPrompts = 5;

// True for 1, 5, 10 and 15, false for 2. The test for a positive count keeps 0 out, since 0 % 5 is
// also 0.
bool IsPromptDue(int levels) {
  return levels == 1 || (levels > 0 && levels % kLevelsBetweenPrompts == 0);
}

}  // namespace

void RateUsLogic::CheckAndShow() {
  const int levels = SavedData::GetTotalLevelsCount();
  if (!IsPromptDue(levels)) {
    return;
  }
  Log::Info("[ShowRateUsPopup] Conditions met (TotalLevels: {0}). Attempting to show popup.",
            levels);
  if (RateUs::instance) {
    RateUs::instance->ShowRateUsPopup(false);
  }
}

}  // namespace Kelvora::Trekko::Data
