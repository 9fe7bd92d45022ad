#pragma once

#include "engine/Scripting.h"

namespace engine {
class SpriteRenderer;
}

namespace Gameplay::Mission {

/// A further picture of a `Multiple` item, which stays just behind the item's own.
class ItemChild : public Component {
 public:
  void ChangeLayer(int layer);

  Ref<SpriteRenderer> ItemSprite;

 protected:
  void WhenStarted() override;
};

}  // namespace Gameplay::Mission
