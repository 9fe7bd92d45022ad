/*
 * Plays an idle animation, and on a detection by the trigger a sound and then a sequence of
 * animations. All of them use track 0, so each one replaces the one before. The subscription lasts
 * from enabling to the first detection or to disabling, and enabling the component again renews
 * it.
 */
#include "run/props/AnimationTrigger.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "run/finish/PlayerTrigger.h"
#include "services/sounds/SoundReadyService.h"

namespace Kelvora::Trekko::Animation {

namespace {

/// Cancelled when another animation takes the entry's place first.
Task<> WaitForAnimationComplete(TrackEntry& entry, const CancellationToken& token) {
  return UntilDone(entry.Completion(), token);
}

}  // namespace

void AnimationData::Describe(Schema<AnimationData>& schema) {
  schema.Field("AnimationName", &AnimationData::AnimationName);
  schema.Field("Loop", &AnimationData::Loop);
  schema.Shorthand("AnimationName");
}

void AnimationTrigger::Describe(Schema<AnimationTrigger>& schema) {
  schema.Field("_trigger", &AnimationTrigger::_trigger);
  schema.Field("_animation", &AnimationTrigger::_animation);
  schema.Field("_sound", &AnimationTrigger::_sound);
  schema.Field("_idle", &AnimationTrigger::_idle);
  schema.Field("_actionSequence", &AnimationTrigger::_actionSequence);
}

void AnimationTrigger::WhenEnabled() {
  _trigger->OnDetected.Subscribe(this, &AnimationTrigger::PlaySequence);
}

void AnimationTrigger::WhenStarted() {
  if (!_animation->HasAnimation(_idle.AnimationName)) {
    throw ContentError(fmt::format("Animation name {} not found for object {}", _idle.AnimationName,
                                   Owner().Name()));
  }
  _animation->SetAnimation(0, _idle.AnimationName, _idle.Loop);
}

void AnimationTrigger::WhenDisabled() {
  _trigger->OnDetected.Unsubscribe(this);
}

void AnimationTrigger::PlaySequence() {
  // Unsubscribing first keeps a second detection from starting another sequence over this one on
  // the same track.
  _trigger->OnDetected.Unsubscribe(this);
  PlaySequenceAsync(DestroyToken());
}

Task<> AnimationTrigger::PlaySequenceAsync(CancellationToken token) {
  if (_sound) {
    // The steps wait for this as well, so the movement does not run ahead of the sound.
    co_await SoundReadyService::WaitReadyAsync(token);
    SoundEventPlayer::PlayAt(_sound, Owner());
  } else {
    Log::Info("Object {} has no sound", Owner().Name());
  }
  // With a wave that does not loop and then a stand that does, the wave plays to its end, the
  // stand takes over, and the task finishes while it loops.
  for (const AnimationData& step : _actionSequence) {
    const Ref<TrackEntry> entry = _animation->SetAnimation(0, step.AnimationName, step.Loop);
    if (!step.Loop) {
      co_await WaitForAnimationComplete(*entry, token);
    }
  }
}

}  // namespace Kelvora::Trekko::Animation
