#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"

namespace Kelvora::Trekko::GameplayScene {

/// A zone that tells when the vehicle's body enters it.
class PlayerTrigger : public Component {
 public:
  static void Describe(Schema<PlayerTrigger>& schema);

  Event<> OnDetected;

 protected:
  void WhenTriggerEntered(Collider& other) override;
};

}  // namespace Kelvora::Trekko::GameplayScene

using Kelvora::Trekko::GameplayScene::PlayerTrigger;
