#pragma once

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

class ItemSoundController;

/// Moves an item or a character to its place, with a hop if it is to, and swaps it there for what
/// stays.
class StartingPoint : public Component {
 public:
  static void Describe(Schema<StartingPoint>& schema);

  /// The full move: back to its own size, a turn, the way there and a fade.
  void GoToHouse();
  /// Shows the object, and starts the full move after that many seconds.
  void InvokeGoHouse(float time);
  /// Starts the bubble on arrival.
  void GoToPositionCake();
  /// By way of `_startPoint`.
  void GoToCart();
  void GoToPosition();
  /// From a second later on, it spins slowly.
  Routine GoToRotate();
  void EnabeItem();

  Ref<GameObject> ItemEnable;
  Ref<GameObject> FinishPoint;

 protected:
  void EachFrame() override;

 private:
  void GoTo(const Sequence& sequence);
  void TakeFromFinger();
  void SendBackwards();
  void RestoreLayers();
  void PlayArrival() const;

  Ref<GameObject> _bubble;
  Ref<GameObject> _startPoint;
  Ref<GameObject> _sock;  ///< Dips under the item's weight.
  float _return = 0;      ///< Seconds for each step of a move.
  Ref<SpriteRenderer> _disableObject;
  Vec3 _origScale;
  bool _rotation = false;
  bool _jumpItem = false;
  bool _box = false;  ///< Keeps its collider during the move.
  Ref<ItemSoundController> _itemSoundController;
  bool _play = false;
};
