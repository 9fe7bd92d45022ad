/*
 * Alternates a skeleton between a looping idle and a single run of its action. A tap starts the
 * action, and its completion calls PlayIdle, which also clears the flag that holds off further
 * taps.
 */
#include "foundations/behaviours/PlayableSkeleton.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Schema.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Skeleton.h"
#include "foundations/kit/SoundPlayer.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

void PlayableSkeleton::Describe(Schema<PlayableSkeleton>& schema) {
  schema.Field("_idleKey", &PlayableSkeleton::_idleKey);
  schema.Field("_actionKey", &PlayableSkeleton::_actionKey);
  schema.Field("_soundTap", &PlayableSkeleton::_soundTap);
}

void PlayableSkeleton::WhenStarted() {
  // A collider set up in content is kept; the box is added only when there is none.
  if (!Owner().Find<Collider>()) {
    Owner().Add<BoxCollider>();
  }
  // A trigger does not push physical bodies away.
  Owner().Find<Collider>()->SetTrigger(true);
  _skeletonAnimation = Owner().Find<Skeleton>();
  PlayIdle();
}

void PlayableSkeleton::OnPointerClick(const PointerEvent& /*event*/) {
  if (_isPlaying) {
    return;
  }
  PlayTapSound();
  _isPlaying = true;
  // The subscription is to this run of the action, which does not loop and so comes to an end.
  _skeletonAnimation->SetAnimation(0, _actionKey, false)
      ->Completed.Subscribe(this, &PlayableSkeleton::PlayIdle);
}

void PlayableSkeleton::PlayTapSound() {
  if (_soundTap) {
    // With a tap sound set, the object must also carry a SoundPlayer.
    Owner().Find<KXToolkitUIElements::UIKit::SoundPlayer>()->PlayClickSound();
  }
}

void PlayableSkeleton::PlayIdle() {
  _isPlaying = false;
  // Without an idle key the track is emptied, so the action's last pose is not kept by it.
  if (_idleKey.empty()) {
    _skeletonAnimation->SetEmptyAnimation(0);
  } else {
    _skeletonAnimation->SetAnimation(0, _idleKey, true);
  }
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
