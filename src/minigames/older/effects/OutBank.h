#pragma once

#include "engine/Scripting.h"

/// Sends a full jar away with its sweets, and brings on what follows it.
class OutBank : public Component {
 public:
  static void Describe(Schema<OutBank>& schema);

  /// `Out` after two seconds, and `StartObj` a second later.
  void InvokeOut();
  void Out();
  void StartObj();

 private:
  void Destroy() { _candy->SetActive(false); }

  Ref<GameObject> _transform;
  Ref<GameObject> _bank;  ///< Bears the `StartingPoint` that follows.
  Ref<GameObject> _candy;
  float _time = 0;
};
