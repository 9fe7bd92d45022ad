/*
 * Hides or shows a list of skeleton slots in one go, and offers such lists to a mini-game as
 * fields filled in by its content.
 */
#include "minigames/newer/rewards/Bones.h"

#include "engine/content/Schema.h"
#include "engine/skeleton/Skeleton.h"

namespace Gameplay::Mission {

void Bones::Describe(Schema<Bones>& schema) {
  schema.Field("_names", &Bones::_names);
}

void Bones::ActionWithBones(Skeleton& skeleton, bool disable) const {
  for (const std::string& name : _names) {
    // Slots are switched through their alpha, fully off or fully on, and slots not in the list
    // keep theirs.
    skeleton.SetSlotAlpha(name, disable ? 0 : 1);
  }
}

void BonesController::Describe(Schema<BonesController>& schema) {
  schema.Field("DisableBonesStart", &BonesController::DisableBonesStart);
  schema.Field("EnableBonesStart", &BonesController::EnableBonesStart);
  schema.Field("DisableBones", &BonesController::DisableBones);
  schema.Field("EnableBones", &BonesController::EnableBones);
}

}  // namespace Gameplay::Mission
