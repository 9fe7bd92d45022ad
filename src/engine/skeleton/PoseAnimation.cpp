/*
 * Lays an animation's values for one moment over a pose.
 */
#include "engine/skeleton/PoseAnimation.h"

namespace engine {
namespace {

template <class T>
void Override(T& value, const Keyed<T>& keys, float time) {
  if (!keys.IsEmpty()) {
    value = keys.Evaluate(time);
  }
}

}  // namespace

void PoseAnimation::Apply(float time, Pose& pose) const {
  for (const BoneKeys& keys : bones) {
    BonePose& bone = pose.bones[keys.bone];
    Override(bone.move, keys.move, time);
    Override(bone.angle, keys.rotate, time);
    Override(bone.scale, keys.scale, time);
  }
  for (const SlotKeys& keys : slots) {
    SlotPose& slot = pose.slots[keys.slot];
    Override(slot.alpha, keys.alpha, time);
    // The keys are in order of time, so the last one reached wins: with keys at 0, 1 and 2, time
    // 1.5 shows the picture of 1.
    for (const PictureKey& key : keys.pictures) {
      if (key.time <= time) {
        slot.picture = key.picture;
      }
    }
  }
}

}  // namespace engine
