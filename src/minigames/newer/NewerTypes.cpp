/*
 * Registers the newer family's types in two groups, the common frame and the rewards. A new reward
 * needs both its include and its line in the second group. The base class `Anim` is not listed,
 * only the classes for single rewards.
 */
#include "minigames/newer/NewerTypes.h"

#include "engine/content/Types.h"
#include "minigames/newer/frame/AudioController.h"
#include "minigames/newer/frame/Bubble.h"
#include "minigames/newer/frame/Mission.h"
#include "minigames/newer/frame/MissionCues.h"
#include "minigames/newer/frame/PickHint.h"
#include "minigames/newer/frame/Target.h"
#include "minigames/newer/rewards/Anim_1.h"
#include "minigames/newer/rewards/Anim_13.h"
#include "minigames/newer/rewards/Anim_14.h"
#include "minigames/newer/rewards/Anim_15.h"
#include "minigames/newer/rewards/Anim_21.h"
#include "minigames/newer/rewards/Anim_22.h"
#include "minigames/newer/rewards/Anim_28.h"
#include "minigames/newer/rewards/Anim_31.h"
#include "minigames/newer/rewards/Anim_38.h"
#include "minigames/newer/rewards/Anim_45.h"
#include "minigames/newer/rewards/Anim_46.h"
#include "minigames/newer/rewards/Anim_5.h"
#include "minigames/newer/rewards/Bones.h"

namespace Gameplay::Mission {
namespace {

void AddFrameTypes() {
  // The only type here with an explicit name, so content depends on this string and not just on
  // the class.
  Types::Add<AudioController>("MissionAudioController");
  Types::Add<Bubble>();
  // Inside this namespace `Mission` means the class; from outside it takes the full
  // `Gameplay::Mission::Mission`.
  Types::Add<Mission>();
  Types::Add<MissionCues>();
  Types::Add<PickHint>();
  Types::Add<Target>();
}

void AddRewardTypes() {
  Types::Add<Anim_1>();
  Types::Add<Anim_5>();
  Types::Add<Anim_13>();
  Types::Add<Anim_14>();
  Types::Add<Anim_15>();
  Types::Add<Anim_21>();
  Types::Add<Anim_22>();
  Types::Add<Anim_28>();
  Types::Add<Anim_31>();
  Types::Add<Anim_38>();
  Types::Add<Anim_45>();
  Types::Add<Anim_46>();
  Types::Add<Bones>();
  Types::Add<BonesController>();
}

}  // namespace
}  // namespace Gameplay::Mission

void AddNewerMiniGameTypes() {
  // The unnamed namespace does not get in the way here, as its members are visible through the
  // enclosing one within this source.
  Gameplay::Mission::AddFrameTypes();
  Gameplay::Mission::AddRewardTypes();
}
