#pragma once

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace Gameplay::Mission {

class Item;

/// A hand that shows a hesitating child what to do: it taps a wanted item, or takes it to its
/// target.
class PickHint : public Component {
 public:
  static void Describe(Schema<PickHint>& schema);

 protected:
  void EachFrame() override;

 private:
  void Demonstrate(const Item& item);
  void PutAway();

  Ref<GameObject> _hand;
  /// Seconds without a touch before the hand comes, and between its showings.
  float _patience = 4;
  float _waited = 0;
  Sequence _gesture;
};

}  // namespace Gameplay::Mission
