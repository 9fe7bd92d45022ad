#pragma once

#include "engine/Scripting.h"

/// Lifts its object whenever it is enabled, and carries it along its own x axis.
class MoveSimple : public Component {
 public:
  static void Describe(Schema<MoveSimple>& schema);

 protected:
  void WhenEnabled() override;
  void EachFrame() override;

 private:
  /// Units per second.
  float _speed = 0;
};
