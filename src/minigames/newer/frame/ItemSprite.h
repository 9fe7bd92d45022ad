#pragma once

#include "engine/Scripting.h"

namespace engine {
class Sprite;
}

namespace Gameplay::Mission {

/// The picture of an item, and the scale at which it and the bubble show it.
struct ItemSprite {
  static void Describe(Schema<ItemSprite>& schema);

  Ref<engine::Sprite> Sprite;
  float Scale = 1;
};

}  // namespace Gameplay::Mission
