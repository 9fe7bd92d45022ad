/*
 * Drives a character's skeleton by putting animations on numbered tracks and chaining them through
 * their `Completed` events. Reactions go through `React` and mostly fall back to `PlayIdle`, which
 * also reopens the gate that `PlayEventTrack` closes. Entries run as routines that bring the
 * character to the front after a short wait, and exits end in `Destroy` or `AnimLayer`. The sound
 * helpers are reached through `Announce` and `PlaySound`.
 */
#include "minigames/older/characters/MissionAnim.h"

#include "engine/audio/SoundTrigger.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "minigames/older/characters/MissionSound.h"

namespace {

// A new animation replaces what plays on its own track and leaves the other tracks alone, so the
// numbers decide what can run together.
constexpr int kBaseTrack = 0;
constexpr int kMainTrack = 1;
constexpr int kEndingTrack = 2;
constexpr int kLeavingTrack = 3;
constexpr int kOverlayTrack = 5;
constexpr int kLightTrack = 6;
// The first fix shares track 6 with the light animations, so the two replace each other.
constexpr int kFirstFixTrack = 6;
constexpr int kThirstTrack = 9;
constexpr int kFixCount = 3;

constexpr int kOnStageOrder = 5;
constexpr int kBehindSceneOrder = -20;

constexpr float kWateringSeconds = 3;
constexpr float kFinalDelay = 2.8F;
constexpr float kEntrySeconds = 0.2F;
constexpr float kLateEntryDelay = 3;
constexpr float kLateEntrySeconds = 0.02F;

bool HasSpeakerTag(const GameObject& object) {
  return object.HasTag("Item") || object.HasTag("1") || object.HasTag("2") || object.HasTag("3");
}

}  // namespace

void MissionAnim::Describe(Schema<MissionAnim>& schema) {
  schema.Field("_playerLoop", &MissionAnim::_playerLoop);
  schema.Field("_hide", &MissionAnim::_hide);
  schema.Field("_destroyNumber", &MissionAnim::_destroyNumber);
  schema.Field("_indexIdle", &MissionAnim::_indexIdle);
  schema.Field("_killObj", &MissionAnim::_killObj);
  schema.Field("_bearHello", &MissionAnim::_bearHello);
  schema.Field("_rightRoboCat", &MissionAnim::_rightRoboCat);
  schema.Action("Play", &MissionAnim::Play);
  schema.Action("PlayEventTrack", &MissionAnim::PlayEventTrack);
  schema.Action("PlayEventTrack1", &MissionAnim::PlayEventTrack1);
  schema.Action("PlayEventTrack2", &MissionAnim::PlayEventTrack2);
  schema.Action("PlayEvent", &MissionAnim::PlayEvent);
  schema.Action("PlayEventTrackEat", &MissionAnim::PlayEventTrackEat);
  schema.Action("PlayEventHungry", &MissionAnim::PlayEventHungry);
  schema.Action("PlayIdle", &MissionAnim::PlayIdle);
  schema.Action("PlayEventAppearInvoke", &MissionAnim::PlayEventAppearInvoke);
  schema.Action("PlayLight", &MissionAnim::PlayLight);
  schema.Action("FixAnim", &MissionAnim::FixAnim);
  schema.Action("Final", &MissionAnim::Final);
  schema.Action("CatIdle", &MissionAnim::CatIdle);
  schema.Action("CatoOut", &MissionAnim::CatoOut);
  schema.Action("PlaySound", &MissionAnim::PlaySound);
  schema.Action("KillAnimation", &MissionAnim::KillAnimation);
}

void MissionAnim::WhenAwake() {
  // The skeleton is required. The two sound components are optional and are tested before use.
  _skeletonAnimation = Owner().Find<SkeletonAnimation>();
  _missionSound = Owner().Find<MissionSound>();
  _soundTrigger = Owner().Find<SoundTrigger>();
}

void MissionAnim::WhenStarted() {
  if (_hide) {
    Play("hide");
  }
}

void MissionAnim::Play(const std::string& name) {
  if (_soundTrigger && !_soundTrigger->IsEnabled()) {
    _soundTrigger->Play();
  }
  Skeleton& skeleton = *_skeletonAnimation;
  // This test is separate from the chain below, so "final" and "to_idle" also reach its last
  // branch and play on the main track as well as on the ending track.
  if (name == "final") {
    KillAnimation(kOverlayTrack);
    skeleton.SetAnimation(kEndingTrack, name, _playerLoop);
  } else if (name == "to_idle") {
    skeleton.SetAnimation(kEndingTrack, name, true);
  }

  if (name == "out") {
    // The overlay is emptied so that it does not outlast the exit.
    KillAnimation(kOverlayTrack);
    skeleton.SetAnimation(kEndingTrack, name, false)
        ->Completed.Subscribe(this, &MissionAnim::Destroy);
  } else if (name == "beans") {
    skeleton.SetAnimation(kMainTrack, name, false);
    // The idle loops on a second track while "beans" plays once on the main one.
    skeleton.SetAnimation(kEndingTrack, "beans_idle", true);
  } else if (name == "water") {
    skeleton.SetAnimation(kMainTrack, name, true);
    KillAnimation(kThirstTrack);
    // "water" loops, so its successor gets an explicit delay of 3 seconds.
    skeleton.QueueAnimation(kMainTrack, "after_water", true, kWateringSeconds);
  } else {
    // "idle" loops even where `_playerLoop` is off.
    skeleton.SetAnimation(kMainTrack, name, name == "idle" || _playerLoop);
  }
}

void MissionAnim::PlayEventTrack(const std::string& name) {
  // The gate closes here and opens in `PlayIdle`, so a second call during the reaction does
  // nothing. Another reaction that ends in idling opens it too.
  if (_stop) {
    _stop = false;
    React(name, _playerLoop)->Completed.Subscribe(this, &MissionAnim::PlayIdle);
  }
}

void MissionAnim::PlayEventTrack1(const std::string& name) {
  React(name, false)->Completed.Subscribe(this, &MissionAnim::PlayIdle);
}

void MissionAnim::PlayEventTrack2(const std::string& name) {
  React(name, false);
}

void MissionAnim::PlayEvent(const std::string& name) {
  _skeletonAnimation->SetAnimation(kBaseTrack, name, false)
      ->Completed.Subscribe(this, &MissionAnim::PlayIdle);
}

void MissionAnim::PlayEventTrackEat(const std::string& name) {
  // Starts a chain: when this animation completes, `PlayOut` plays "out" on the same track, and
  // when that completes, `AnimLayer` puts the character behind the scene.
  _skeletonAnimation->SetAnimation(kLeavingTrack, name, false)
      ->Completed.Subscribe(this, &MissionAnim::PlayOut);
}

void MissionAnim::PlayEventHungry() {
  Announce();
  _skeletonAnimation->SetAnimation(kMainTrack, "hungry", false)
      ->Completed.Subscribe(this, &MissionAnim::PlayIdle);
}

void MissionAnim::PlayIdle() {
  _stop = true;
  // The idle track is chosen by content and may differ from the track of the reaction that has
  // just ended.
  _skeletonAnimation->SetAnimation(_indexIdle, "idle", true);
}

// The name is taken by value, because the routine goes on after the caller's string may be gone.
Routine MissionAnim::PlayEventAppear(std::string name, int track) {
  co_await Enter(std::move(name), track, kEntrySeconds);
}

Routine MissionAnim::PlayEventAppearInvoke(std::string name) {
  co_await DelayRealtime(kLateEntryDelay);
  co_await Enter(std::move(name), kMainTrack, kLateEntrySeconds);
}

void MissionAnim::PlayLight(const std::string& name) {
  _skeletonAnimation->SetAnimation(kLightTrack, name, true);
}

void MissionAnim::FixAnim(int number) {
  // Number 1 plays "fix1" on track 6 and number 3 plays "fix3" on track 8, so repairs do not cut
  // each other off. Other numbers are ignored.
  if (number >= 1 && number <= kFixCount) {
    _skeletonAnimation->SetAnimation(kFirstFixTrack + number - 1, fmt::format("fix{}", number),
                                     false);
  }
}

void MissionAnim::Final() {
  // Unlike `Play("out")`, this does not subscribe `Destroy`, so the object stays active and
  // "final" can follow.
  _skeletonAnimation->QueueAnimation(kEndingTrack, "out", false);
  _skeletonAnimation->QueueAnimation(kEndingTrack, "final", false, kFinalDelay);
}

void MissionAnim::CatIdle() {
  PlayLight("cat_idle");
}

void MissionAnim::CatoOut() {
  Log::Info("sda");
  // Uses the track of `PlayLight`, so it replaces a running "cat_idle".
  _skeletonAnimation->SetAnimation(kLightTrack, _rightRoboCat ? "cat_out" : "cat_out2", false);
}

void MissionAnim::PlaySound() {
  if (_soundTrigger) {
    _soundTrigger->Play();
  }
}

void MissionAnim::KillAnimation(int track) {
  _skeletonAnimation->SetEmptyAnimation(track);
}

Ref<TrackEntry> MissionAnim::React(const std::string& name, bool loop) {
  // Announcing comes before the animation, so `Xmas` is already cleared when the animation's own
  // events arrive.
  if (_missionSound && HasSpeakerTag(Owner())) {
    Announce();
  }
  return _skeletonAnimation->SetAnimation(kMainTrack, name, loop);
}

Routine MissionAnim::Enter(std::string name, int track, float secondsBehindScene) {
  // The hungry animation ends in `PlayIdle` itself, so both ways lead to idling.
  const auto next = _bearHello ? &MissionAnim::PlayEventHungry : &MissionAnim::PlayIdle;
  _skeletonAnimation->SetAnimation(track, name, false)->Completed.Subscribe(this, next);
  // The animation is already running during this wait, and the character comes to the front only
  // afterwards.
  co_await DelayRealtime(secondsBehindScene);
  _skeletonAnimation->SetSortingLayer(SortingLayer::Gameplay);
  _skeletonAnimation->SetSortingOrder(kOnStageOrder);
  // Without a `MissionSound` the entry stays silent, although `Announce` alone would still play
  // the trigger.
  if (_missionSound) {
    Announce();
  }
}

void MissionAnim::Announce() {
  if (_missionSound) {
    _missionSound->Xmas = false;
  }
  PlaySound();
}

void MissionAnim::PlayOut() {
  // The collider goes off before the exit starts, so a leaving character can no longer be hit.
  if (const Ref<Collider> collider = Owner().Find<Collider>()) {
    collider->SetEnabled(false);
  }
  _skeletonAnimation->SetAnimation(kLeavingTrack, "out", false)
      ->Completed.Subscribe(this, &MissionAnim::AnimLayer);
}

void MissionAnim::AnimLayer() {
  _skeletonAnimation->SetSortingLayer(SortingLayer::Default);
  _skeletonAnimation->SetSortingOrder(kBehindSceneOrder);
}

void MissionAnim::Destroy() {
  // The number is a count from track 0: with 3, tracks 0, 1 and 2 are emptied, and with 0 none
  // are.
  for (int track = 0; track < _destroyNumber; ++track) {
    KillAnimation(track);
  }
  if (!_killObj) {
    Owner().SetActive(false);
  }
}
