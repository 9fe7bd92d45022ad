#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"

/// Once the vehicle has it, carries a field that draws coins along with it for a while.
class Magnet : public Component {
 public:
  static void Describe(Schema<Magnet>& schema);

  void Attach();

 protected:
  void EachLateFrame() override;

 private:
  Routine Run();

  float _duration = 5;  ///< Seconds.
  /// Switches the field off, soon enough for the coins in flight to arrive.
  Event<> _onSpent;
  Ref<GameObject> _vehicle;
};
