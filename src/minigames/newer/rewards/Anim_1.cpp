/*
 * Tosses a picked item up over the character at the item's own index and then drops it into that
 * character's mouth. Play moves the item under the character first, then starts the sounds, both
 * flights and the "finish" clip together. CheckContent asks for one skeleton per item, which keeps
 * the lookup by itemId in range.
 */
#include "minigames/newer/rewards/Anim_1.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "minigames/newer/frame/ContentRules.h"
#include "minigames/newer/frame/Mission.h"
#include "minigames/newer/rewards/Flight.h"

namespace Gameplay::Mission {

namespace {

constexpr Vec2 kTopOfToss{0, 7};
constexpr Vec2 kMouth{0, 4};
/// Seconds for which the item hangs at the top.
constexpr float kHangTime = 0.1F;
constexpr int kFallingOrder = 2;
constexpr float kSwallowedScale = 0.1F;

}  // namespace

void Anim_1::Describe(Schema<Anim_1>& schema) {
  schema.Base<Anim>();
  schema.Field("_skeletons", &Anim_1::_skeletons);
  schema.Field("_timeUp", &Anim_1::_timeUp);
  schema.Field("_timeDown", &Anim_1::_timeDown);
}

void Anim_1::CheckContent() const {
  RequireEntries("_skeletons", _skeletons.size(), kItemCount);
  for (const Ref<SkeletonAnimation>& skeleton : _skeletons) {
    RequireAnimations(*skeleton, {"finish"});
  }
}

void Anim_1::Play(SpriteRenderer& item, int itemId) {
  Mission::Instance->StartAnim(0);
  PlaySound();
  SkeletonAnimation& character = *_skeletons.at(itemId);
  item.Owner().SetParent(character.Owner());
  ItemAnim(item);
  character.SetAnimation(0, "finish", false);
}

void Anim_1::ItemAnim(SpriteRenderer& item) {
  // The hang is taken out of the rise: with the default _timeUp of 0.4 the rise lasts 0.3 s, the
  // item rests for 0.1 s, and the fall sets in at 0.4 s. The sorting order changes at the end of
  // the rest, just as the fall begins.
  Flight(this, item, _timeUp - kHangTime)
      .MoveTo(kTopOfToss)
      .After(kHangTime,
             [picture = Ref<SpriteRenderer>(item)] { picture->SetSortingOrder(kFallingOrder); });
  Flight(this, item, _timeDown, _timeUp)
      .MoveTo(kMouth)
      .ScaleTo(kSwallowedScale)
      .OnArrival([object = Ref<GameObject>(item.Owner())] { object->SetActive(false); });
}

Routine Anim_1::PlaySound() {
  for (int index = 0; index < std::ssize(_audios); ++index) {
    // Each delay counts from the start of the sound before it, so delays of 0.2 and 0.3 give
    // starts at 0.2 s and 0.5 s.
    co_await Delay(_audios[index].Delay);
    PlayAudioPositioned(index);
  }
}

}  // namespace Gameplay::Mission
