/*
 * Serves pictures to a row of one, two and then three customers, all made from one skeleton.
 * StartMission fills the row and brings on the first customer. Each pick then sends its pictures
 * off through Serve, whose arrival triggers RightAnim, and the first two picks also schedule the
 * next, longer row with AppearAnim. Wrong picks come in separately through the mission's OnWrong
 * event.
 */
#include "minigames/newer/rewards/Anim_13.h"

#include "engine/core/Random.h"
#include "minigames/newer/frame/AudioController.h"
#include "minigames/newer/frame/ContentRules.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

namespace {

// These are indices into _audios, so their order has to match the content; kSoundCount stays last
// because CheckContent uses it as the number of sounds.
enum Sound { kRefusal, kGreeting, kMunch, kJoy, kSoundCount };

constexpr Vec2 kHands{0, 1};
constexpr float kServingGap = 0.2F;
constexpr float kAppearTime = 1.8F;
constexpr float kGreetingDelay = 0.9F;
constexpr float kFunTime = 1.4F;

}  // namespace

void Anim_13::CheckContent() const {
  RequireMultipleClicks();
  RequireSounds(kSoundCount);
  RequireAnimations(*_skeleton, {"appear", "idle", "wrong", "fun", "out"});
}

void Anim_13::StartMission() {
  Mission::Instance->OnWrong.Subscribe(this, &Anim_13::Wrong);
  // Slot 0 is the original and the other two are copies of it. The customer numbers used below are
  // places in this array, so it has to be filled before AppearAnim runs.
  _skeletons = {_skeleton, SpareCopy(_skeleton->Owner())->Find<SkeletonAnimation>(),
                SpareCopy(_skeleton->Owner())->Find<SkeletonAnimation>()};
  AppearAnim(0, 0);
}

void Anim_13::Play(SpriteRenderer& item, int itemId) {
  ++_iteration;
  FigureAnim::Play(item, itemId);
}

void Anim_13::StartAnim_1(SpriteRenderer& item) {
  // The second customer follows one second after the first, and the items return together with it,
  // when the new row is complete.
  Serve(0, item)
      .After(3.4F, [this] { AppearAnim(0, -1.7F); })
      .After(4.4F, [this] { AppearAnim(1, 1.7F); })
      .After(4.4F, BringItemsBack);
}

void Anim_13::StartAnim_2(SpriteRenderer& item) {
  // The timeline for the next row hangs on the first flight alone, so it runs once although two
  // pictures are flying.
  Serve(0, ChildOf(item, 0))
      .After(3.6F, [this] { AppearAnim(0, -3.4F); })
      .After(4.6F, [this] { AppearAnim(1, 0); })
      .After(5.6F, [this] { AppearAnim(2, 3.4F); })
      .After(5.6F, BringItemsBack);
  Serve(1, item);
}

void Anim_13::StartAnim_3(SpriteRenderer& item) {
  Serve(0, ChildOf(item, 0));
  Serve(1, item);
  Serve(2, ChildOf(item, 1));
}

Flight Anim_13::Serve(int customer, SpriteRenderer& picture) {
  // Customers 0, 1 and 2 get their pictures at delays of 0, 0.2 and 0.4 s.
  return Fly(picture, kServingGap * static_cast<float>(customer))
      .Into(*_skeletons.at(customer))
      .MoveTo(kHands)
      .Fade()
      .OnArrival([this, customer] { RightAnim(customer); });
}

void Anim_13::AppearAnim(int customer, float x) {
  SkeletonAnimation& skeleton = *_skeletons.at(customer);
  GameObject& object = skeleton.Owner();
  object.SetActive(true);
  // Only x is chosen here; the height stays as it was set in the content.
  object.SetLocalPosition(Vec3(x, object.LocalPosition().y, 0));
  skeleton.SetAnimation(0, "appear", false);
  skeleton.QueueAnimation(0, "idle", true, kAppearTime);
  AudioController::PlayShotDelay(_audios.at(kGreeting).Sound, kGreetingDelay);
}

void Anim_13::RightAnim(int customer) {
  // This runs for each served customer, so after the third pick SendItemsAway is called three
  // times.
  SendItemsAway();
  PlayAudioPositioned(kMunch);
  PlayAudioPositioned(kJoy);
  _skeletons.at(customer)->SetAnimation(0, "fun", false);
  _skeletons.at(customer)->QueueAnimation(0, "out", false, kFunTime);
}

void Anim_13::Wrong() {
  if (_isWrongAnim) {
    return;
  }
  // While the flag is set, further wrong picks are ignored and neither the sound nor the clip
  // restarts. The end of this track entry clears it again.
  _isWrongAnim = true;
  PlayAudioPositioned(kRefusal);
  SkeletonAnimation& skeleton = *_skeletons.at(Random::Shared().Range(0, _iteration));
  const Ref<TrackEntry> refusal = skeleton.SetAnimation(0, "wrong", false);
  skeleton.QueueAnimation(0, "idle", true);
  // It ends when "idle" takes over, but also when a right pick cuts it short.
  refusal->Ended.Subscribe(this, [this](TrackEntry& /*entry*/) { _isWrongAnim = false; });
}

}  // namespace Gameplay::Mission
