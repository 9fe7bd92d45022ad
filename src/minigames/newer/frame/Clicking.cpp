#include "minigames/newer/frame/Clicking.h"

#include "minigames/newer/frame/AudioController.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

void Clicking::OnPointerClick(const PointerEvent& /*event*/) {
  AudioController::Instance->PlayClick();
  // The bubble is away while a reward plays, so a tap then is neither right nor wrong.
  if (Mission::Instance->IsRewarding()) {
    return;
  }
  if (ItemId != Mission::Instance->Iteration()) {
    WrongAnim();
    return;
  }
  Mission::Instance->Right(*ItemSprite, ItemId);
  DisableCollider();
}

}  // namespace Gameplay::Mission
