#pragma once

#include "engine/ui/events/Handlers.h"
#include "minigames/newer/frame/Item.h"

namespace Gameplay::Mission {

/// An item that is picked with a tap, which is right while the bubble shows it.
class Clicking : public Item, public IPointerClick {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Gameplay::Mission
