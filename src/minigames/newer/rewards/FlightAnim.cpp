/*
 * Maps a picked item to its choreography and gives the choreographies their tools: flights bound
 * to this component, child pictures, signals to the items, and spare copies. A pick enters through
 * `Play`, which first tells the mission how long the iteration lasts and then runs the chosen
 * step.
 */
#include "minigames/newer/rewards/FlightAnim.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/graphics/SpriteRenderer.h"
#include "minigames/newer/frame/ContentRules.h"
#include "minigames/newer/frame/Item.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

void FlightAnim::Describe(Schema<FlightAnim>& schema) {
  schema.Base<Anim>();
  schema.Field("_timeEndAnimations", &FlightAnim::_timeEndAnimations);
  schema.Field("_timeSetItem", &FlightAnim::_timeSetItem);
}

void FlightAnim::Play(SpriteRenderer& item, int itemId) {
  // Ids count from 0, so id 0 runs `StartAnim_1` and id 2 runs `StartAnim_3`. Any other id throws
  // at the time table, before the mission is told anything.
  constexpr std::array kChoreographies{&FlightAnim::StartAnim_1, &FlightAnim::StartAnim_2,
                                       &FlightAnim::StartAnim_3};
  Mission::Instance->StartAnim(_timeEndAnimations.at(itemId));
  (this->*kChoreographies.at(itemId))(item);
}

Flight FlightAnim::Fly(SpriteRenderer& picture, float delay) const {
  return {this, picture, _timeSetItem, delay};
}

SpriteRenderer& FlightAnim::ChildOf(const SpriteRenderer& item, int index) {
  return item.Owner().Find<Item>()->ChildSprite(index);
}

void FlightAnim::SendItemsAway() {
  Mission::Instance->OnStartAnim.Emit();
}

void FlightAnim::BringItemsBack() {
  Mission::Instance->OnEndAnim.Emit();
}

void FlightAnim::RequireMultipleClicks() const {
  const Ref<Mission> mission = Owner().Find<Mission>();
  // A missing mission fails the same check, since the test for it comes first.
  Require(mission && mission->TItem() == TypeItem::Multiple &&
              mission->TMechanics() == TypeMechanics::Click,
          "this reward needs a Mission with Multiple items and the Click mechanics");
}

Ref<GameObject> FlightAnim::SpareCopy(const GameObject& original) const {
  const Ref<GameObject> copy = Instantiate(original, {.parent = Owner()});
  copy->SetActive(false);
  return copy;
}

}  // namespace Gameplay::Mission
