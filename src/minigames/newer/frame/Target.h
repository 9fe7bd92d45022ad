#pragma once

#include "engine/Scripting.h"

namespace Gameplay::Mission {

/// The place where one dragged item belongs. It needs a trigger collider.
class Target : public Component {
 public:
  static void Describe(Schema<Target>& schema);

  int AcceptedId() const { return _targretId; }

 protected:
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerStayed(Collider& other) override;
  void WhenTriggerExited(Collider& other) override;

 private:
  int _targretId = 0;
};

}  // namespace Gameplay::Mission
