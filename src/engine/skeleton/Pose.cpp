/*
 * Moves a pose in place towards another, bone by bone and slot by slot.
 */
#include "engine/skeleton/Pose.h"

#include "engine/core/Maths.h"

namespace engine {

// Goes by this pose's counts, so `target` needs at least as many bones and slots. Even a weight of
// 0 takes its pictures.
void Pose::BlendTowards(const Pose& target, float weight) {
  for (std::size_t index = 0; index < bones.size(); ++index) {
    BonePose& bone = bones[index];
    bone.move = Lerp(bone.move, target.bones[index].move, weight);
    bone.angle = LerpAngle(bone.angle, target.bones[index].angle, weight);
    bone.scale = Lerp(bone.scale, target.bones[index].scale, weight);
  }
  for (std::size_t index = 0; index < slots.size(); ++index) {
    slots[index].picture = target.slots[index].picture;
    slots[index].alpha = Lerp(slots[index].alpha, target.slots[index].alpha, weight);
  }
}

}  // namespace engine
