#pragma once

#include "engine/Scripting.h"

namespace engine {
class Renderer;
}

namespace Kelvora::Trekko::GameplayScene::Obstacles {

/// Moves a picture to the front or the back when the vehicle passes.
class ChangeSortingTrigger : public Component {
 public:
  static void Describe(Schema<ChangeSortingTrigger>& schema);

 protected:
  void WhenTriggerEntered(Collider& other) override;

 private:
  Ref<Renderer> _renderer;
  int _order = 0;
};

}  // namespace Kelvora::Trekko::GameplayScene::Obstacles
