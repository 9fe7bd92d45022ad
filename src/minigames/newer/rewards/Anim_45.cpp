/*
 * Turns pictures into travellers, one for the first pick, two for the second and three for the
 * third. Deliver flies a picture to its traveller, Show plays the departure, and Reveal later
 * fades in a material that WhenStarted made transparent. The content supplies three travellers in
 * _skeletons; StartMission adds the other three as copies in _skeletonsExtra, which the second and
 * third picks rely on.
 */
#include "minigames/newer/rewards/Anim_45.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/graphics/Material.h"
#include "engine/tween/Tweens.h"
#include "minigames/newer/frame/ContentRules.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

namespace {

constexpr Vec2 kSeat{0, 2};
constexpr float kShowTime = 0.333F;
constexpr float kTravelTime = 2;
constexpr float kFarRight = 15;
constexpr float kRevealTime = 0.5F;

// The copy gets the same parent as the original, so the place given here is in the same
// coordinates as the original's local position.
Ref<SkeletonAnimation> HiddenCopy(const SkeletonAnimation& original, Vec2 place) {
  const Ref<GameObject> copy = Instantiate(original.Owner(), {.parent = original.Owner().Parent()});
  copy->SetLocalPosition(Vec3(place, 0));
  const Ref<SkeletonAnimation> skeleton = copy->Find<SkeletonAnimation>();
  skeleton->Play("hide");
  return skeleton;
}

}  // namespace

void Anim_45::Describe(Schema<Anim_45>& schema) {
  schema.Base<FlightAnim>();
  schema.Field("_skeletons", &Anim_45::_skeletons);
  schema.Field("_materials", &Anim_45::_materials);
}

void Anim_45::CheckContent() const {
  RequireMultipleClicks();
  RequireSounds(4);
  // Entries 0 and 1 are needed in any case, while a third is optional: StartAnim_3 tests for it.
  RequireEntries("_materials", _materials.size(), 2);
  RequireEntries("_skeletons", _skeletons.size(), kItemCount);
  for (const Ref<SkeletonAnimation>& skeleton : _skeletons) {
    RequireAnimations(*skeleton, {"hide", "show", "out"});
  }
}

void Anim_45::WhenStarted() {
  FlightAnim::WhenStarted();
  for (const Ref<SkeletonAnimation>& skeleton : _skeletons) {
    skeleton->Play("hide");
  }
  for (const Ref<Material>& material : _materials) {
    // Only the alpha is taken away, so the tint to white in Reveal amounts to a plain fade-in.
    material->SetColor(Color::White().WithAlpha(0));
  }
}

void Anim_45::StartMission() {
  const Vec2 second = _skeletons.at(1)->Owner().LocalPosition();
  const Vec2 third = _skeletons.at(2)->Owner().LocalPosition();
  // The outer copies mirror their originals: a second traveller at (3, 1) gets its copy at (-3,
  // 1). The middle copy is made from the third traveller but takes its height from the second.
  _skeletonsExtra = {HiddenCopy(*_skeletons.at(1), {-second.x, second.y}),
                     HiddenCopy(*_skeletons.at(2), {0, second.y}),
                     HiddenCopy(*_skeletons.at(2), {-third.x, third.y})};
}

void Anim_45::StartAnim_1(SpriteRenderer& item) {
  GameObject& traveller = _skeletons.at(0)->Owner();
  // The departure starts 0.333 s after "show" and takes 2 s, so the traveller is removed, the
  // material revealed and the items brought back after 2.333 s. This is the one traveller moved by
  // a tween, and its "out" loops to last the whole way.
  Deliver(item, *_skeletons.at(0))
      .OnArrival(SendItemsAway)
      .OnArrival([this] { Show(*_skeletons.at(0), 0, true); })
      .From(kShowTime, Tweens::LocalMoveX(traveller, kFarRight, kTravelTime).Eased(Ease::Linear))
      .After(kShowTime + kTravelTime, [this] {
        // No later pick uses traveller 0. Its entry stays in _skeletons, so indices 1 and 2 still
        // hold, but it must not be used after this.
        _skeletons.at(0)->Owner().Destroy();
        Reveal(0);
        BringItemsBack();
      });
}

void Anim_45::StartAnim_2(SpriteRenderer& item) {
  // This picture sets off 0.2 s after the other one. The steps for both hang on the other flight,
  // which shows this traveller after 0.5 s, in the same step of time as the items are sent away.
  Deliver(item, *_skeletonsExtra.at(0), 0.2F);
  Deliver(ChildOf(item, 0), *_skeletons.at(1))
      .OnArrival([this] { Show(*_skeletons.at(1), 1); })
      .After(0.5F, SendItemsAway)
      .After(0.5F, [this] { Show(*_skeletonsExtra.at(0), 2); })
      .After(kTravelTime, [this] { Reveal(1); })
      .After(kTravelTime, BringItemsBack);
}

void Anim_45::StartAnim_3(SpriteRenderer& item) {
  // With just two materials the last pick reveals entry 1 again, which is already white; a third
  // material gets its own reveal.
  Deliver(ChildOf(item, 0), *_skeletons.at(2))
      .OnArrival([this] { Show(*_skeletons.at(2), 3); })
      .After(kTravelTime, [this] { Reveal(_materials.size() > 2 ? 2 : 1); });
  Deliver(item, *_skeletonsExtra.at(1), 0.2F).OnArrival([this] {
    Show(*_skeletonsExtra.at(1), 3);
  });
  // The items are sent away by the last of the three flights to set off, at 0.4 s, and not by an
  // earlier one.
  Deliver(ChildOf(item, 1), *_skeletonsExtra.at(2), 0.4F)
      .OnArrival(SendItemsAway)
      .OnArrival([this] { Show(*_skeletonsExtra.at(2), 3); });
}

Flight Anim_45::Deliver(SpriteRenderer& picture, const SkeletonAnimation& traveller, float delay) {
  return Fly(picture, delay).Into(traveller).MoveTo(kSeat).Fade();
}

void Anim_45::Show(SkeletonAnimation& traveller, int audio, bool loopOut) {
  PlayAudio(audio);
  traveller.SetAnimation(1, "show", false);
  // "out" waits on a separate track for kShowTime, so "show" on track 1 isn't replaced by it.
  traveller.QueueAnimation(2, "out", loopOut, kShowTime);
}

void Anim_45::Reveal(std::size_t material) {
  // The tween works on a material, so it is given this object as its owner explicitly.
  Tweens::Tint(*_materials.at(material), Color::White(), kRevealTime).OwnedBy(this);
}

}  // namespace Gameplay::Mission
