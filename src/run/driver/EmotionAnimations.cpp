/*
 * Plays the driver's emotions over a looping idle, and the sequence at the finish. Requests pass
 * through StartAnim, and _startAnim blocks new ones until the current animation has completed and
 * a rest has passed. PlayFinishAsync does not go through that gate: it plays its steps in turn on
 * a track of its own.
 */
#include "run/driver/EmotionAnimations.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "foundations/behaviours/SkeletonAnimationExtension.h"
#include "run/driver/EmotionSound.h"

namespace {

using CoreUtils::CustomSkeletonAnimationExtension::SkeletonAnimationExtension;

constexpr int kFinishTrack = 0;
constexpr int kEmotionTrack = 1;
constexpr float kRestSeconds = 1;

}  // namespace

void EmotionAnimations::Request(const std::string& name) {
  // Without a driver the request is simply dropped.
  if (Instance) {
    Instance->StartAnim(name);
  }
}

void EmotionAnimations::StartAnim(const std::string& name) {
  // A request that comes too early is dropped, its sound included, and not queued.
  if (!_startAnim) {
    _emotionSound->Play(name);
    Animate(name);
  }
}

void EmotionAnimations::StartSurpriseNoSound() {
  if (!_startAnim) {
    Animate(Emotion::kFun);
  }
}

Task<> EmotionAnimations::PlayFinishAsync(Ref<FinishSettings> settings, CancellationToken token) {
  // From here on, an emotion that completes no longer leads back to the seated idle.
  _finished = true;
  // Not awaited: the change of sorting order has its own delay and runs alongside the animations.
  ComeToFrontAsync(settings, token);

  _emotionSound->Play(Emotion::kFinishJump);
  co_await PlayAnimAsync(Emotion::kFinishJump, token);
  co_await Delay(settings->CharacterAnimationsDelay, token);

  _emotionSound->Play(Emotion::kFinishFun);
  co_await PlayAnimAsync(Emotion::kFinishFun, token);

  // Loops without end, so it is not awaited like the two before it.
  _skeletonAnimation->SetAnimation(kFinishTrack, Emotion::kFinishIdle, /*loop=*/true);
  _emotionSound->Play(Emotion::kFinishIdle);
}

void EmotionAnimations::WhenAwake() {
  Instance = this;
  _skeletonAnimation = Owner().Find<SkeletonAnimation>();
  _emotionSound = Owner().Find<EmotionSound>();
  _skeletonAnimation->SetAnimation(kEmotionTrack, Emotion::kIdle, /*loop=*/true);
}

void EmotionAnimations::Animate(const std::string& name) {
  const Ref<TrackEntry> entry =
      _skeletonAnimation->SetAnimation(kEmotionTrack, name, /*loop=*/false);
  _startAnim = true;
  entry->Completed.Subscribe(this, &EmotionAnimations::StartIdle);
}

void EmotionAnimations::StartIdle() {
  if (!_finished) {
    StartIdleAsync(DestroyToken());
  }
}

Task<> EmotionAnimations::StartIdleAsync(CancellationToken token) {
  _skeletonAnimation->SetAnimation(kEmotionTrack, Emotion::kIdle, /*loop=*/true);
  // Idle already plays during the rest, but requests stay blocked: an emotion of 2 seconds holds
  // off the next for about 3.
  co_await Delay(kRestSeconds, token);
  _startAnim = false;
}

Task<> EmotionAnimations::PlayAnimAsync(std::string name, CancellationToken token) {
  // The name is taken by value, so it stays valid while the coroutine is suspended.
  const Task<> played =
      _skeletonAnimation->SetAnimation(kFinishTrack, name, /*loop=*/false)->Completion();
  co_await UntilDone(played, token);
}

Task<> EmotionAnimations::ComeToFrontAsync(Ref<FinishSettings> settings, CancellationToken token) {
  co_await Delay(settings->CharacterSortingChangeDelay, token);
  SkeletonAnimationExtension::SetSortingOrder(_skeletonAnimation, settings->CharacterSortingOrder);
}
