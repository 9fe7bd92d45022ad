#pragma once

#include "engine/Scripting.h"

/// Has the character that an item was wrongly brought to shake its head.
class WrongAnimation : public Component {
 public:
  static void Describe(Schema<WrongAnimation>& schema);

  void Wrong();

 protected:
  void WhenTriggerEntered(Collider& other) override;

 private:
  Ref<GameObject> _gameObject;  ///< What the item touched last.
};
