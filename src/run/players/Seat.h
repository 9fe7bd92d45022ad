#pragma once

#include "engine/Scripting.h"

/// The driver's place in a vehicle. The driver comes and goes with it.
class Seat : public Component {
 public:
  static void Describe(Schema<Seat>& schema);

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  Routine Appearance();

  Ref<GameObject> _particle;
};
