#pragma once

#include "engine/Scripting.h"

class PlayersController;

namespace Kelvora::Trekko::GameplayScene {

/// Brings the vehicle into play at another place. It stands beside the `PlayersController`.
class Switcher : public Component {
 public:
  static inline AppLocal<Ref<Switcher>> Instance;

  void Switch(GameObject& place) const;

 protected:
  void WhenAwake() override;

 private:
  Ref<PlayersController> _players;
};

}  // namespace Kelvora::Trekko::GameplayScene

/// A solid pickup that moves the vehicle to its own origin, and is used up.
class Transport : public Component {
 protected:
  void WhenCollisionEntered(const Collision& collision) override;
};
