/*
 * Plays a looping idle on request, or a delayed one-time action followed by another loop. The
 * content starts both through the actions registered in the schema, and supplies the animation
 * names and the delay.
 */
#include "run/finish/FinishAnimation.h"

#include "engine/content/Schema.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Kelvora::Trekko::GameplayScene {

namespace {

// Idle, action and closing loop share this track, so each takes over from the one before.
constexpr int kTrack = 1;

}  // namespace

void FinishAnimation::Describe(Schema<FinishAnimation>& schema) {
  schema.Field("_skeletonAnimation", &FinishAnimation::_skeletonAnimation);
  schema.Field("_idleName", &FinishAnimation::_idleName);
  schema.Field("_actionName", &FinishAnimation::_actionName);
  schema.Field("_afterActionName", &FinishAnimation::_afterActionName);
  schema.Field("_actionDelay", &FinishAnimation::_actionDelay);
  schema.Action("StartIdle", &FinishAnimation::StartIdle);
  schema.Action("StartAction", &FinishAnimation::StartAction);
}

Routine FinishAnimation::StartAction() {
  co_await Delay(_actionDelay);
  // Waits for the action to end before the loop is set, as setting it at once would replace the
  // action on the same track. Without a closing name, nothing follows the action.
  co_await _skeletonAnimation->SetAnimation(kTrack, _actionName, /*loop=*/false)->Completion();
  Loop(_afterActionName);
}

void FinishAnimation::Loop(const std::string& name) const {
  if (!name.empty()) {
    _skeletonAnimation->SetAnimation(kTrack, name, /*loop=*/true);
  }
}

}  // namespace Kelvora::Trekko::GameplayScene
