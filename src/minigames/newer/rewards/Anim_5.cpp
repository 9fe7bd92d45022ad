/*
 * Drops an item into the pot at its index and then closes that pot's cover, all in one sequence.
 * CheckContent asks for a pot and a cover per item, and the two lists must run in the same order.
 */
#include "minigames/newer/rewards/Anim_5.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/newer/frame/ContentRules.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

namespace {

constexpr Vec3 kAbovePot{0, 4, 0};
constexpr Vec3 kInsidePot{0, -0.5F, 0};
constexpr Vec3 kCoverLifted{0, 3, 0};
constexpr Vec3 kCoverClosed{0, 2.2F, 0};
constexpr float kStepTime = 0.5F;
constexpr float kDropTime = 0.75F;
constexpr int kInsideOrder = 3;

}  // namespace

void Anim_5::Describe(Schema<Anim_5>& schema) {
  schema.Base<Anim>();
  schema.Field("_pots", &Anim_5::_pots);
  schema.Field("_covers", &Anim_5::_covers);
}

void Anim_5::CheckContent() const {
  RequireEntries("_pots", _pots.size(), kItemCount);
  RequireEntries("_covers", _covers.size(), kItemCount);
}

void Anim_5::Play(SpriteRenderer& item, int itemId) {
  Mission::Instance->StartAnim(0);
  GameObject& cover = *_covers.at(itemId);
  // The parent has to change before the tweens are made, because their targets are local positions
  // measured from the pot.
  item.Owner().SetParent(_pots.at(itemId));
  // The steps run one after the other: 0.5 s to a point above the pot, 0.75 s for the bouncing
  // fall, and 0.5 s each to lift and close the cover, 2.25 s in all. The sorting order changes
  // between rise and fall, while the item is still above the pot.
  Sequence(this)
      .Append(Tweens::LocalMove(item.Owner(), kAbovePot, kStepTime))
      .AppendCallback(
          [picture = Ref<SpriteRenderer>(item)] { picture->SetSortingOrder(kInsideOrder); })
      .Append(Tweens::LocalMove(item.Owner(), kInsidePot, kDropTime).Eased(Ease::OutBounce))
      .Append(Tweens::LocalMove(cover, kCoverLifted, kStepTime))
      .Append(Tweens::LocalMove(cover, kCoverClosed, kStepTime));
}

}  // namespace Gameplay::Mission
