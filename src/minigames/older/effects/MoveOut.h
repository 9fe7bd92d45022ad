#pragma once

#include "engine/Scripting.h"

class ItemSoundController;

/// Flies or drives away as soon as it is enabled, and may take something along.
class MoveOut : public Component {
 public:
  static void Describe(Schema<MoveOut>& schema);

  /// Sets off after that many seconds, enabled or not.
  void InvokeMove(float seconds);

 protected:
  void WhenEnabled() override { Leave(); }

 private:
  void Leave();

  Ref<GameObject> _transform;  ///< Where it goes.
  Ref<GameObject> _game;       ///< What it takes along.
  float _time = 0;
  bool _bat = false;    ///< Plays "fly", not "out".
  bool _rocet = false;  ///< Keeps its sorting order.
  Ref<ItemSoundController> _itemSoundController;
};
