#pragma once

#include <array>
#include <functional>

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace Gameplay::Mission {

/// One of the three pictures that the child picks from. Times are seconds.
class Item : public Component {
 public:
  static constexpr int kRestingOrder = 6;

  /// Drops in from above, to a point of its parent.
  void Show(Vec2 position, float time);
  /// Gathers its children and flies up out of sight.
  void Remove(float time);
  void SetChild(GameObject& child);
  /// The picture of a child, wherever a reward has put it.
  SpriteRenderer& ChildSprite(int index) const;
  /// Shakes, with the wrong sound.
  void WrongAnim(std::function<void()> onEndWrong = {});
  void EnableCollider();
  void DisableCollider();

  float Scale = 1;
  /// Carries the item's new sorting order.
  Signal<int> OnChangeLayer;
  Ref<BoxCollider> ItemCollider;
  Ref<SpriteRenderer> ItemSprite;
  int ItemId = 0;

 protected:
  void WhenStarted() override;
  /// Sets the sorting order; the children follow.
  void SetOrder(int order);

 private:
  void PlaceChild(std::size_t index);
  Sequence RestartSequence();

  std::array<Vec2, 2> _childPosition{{{-0.5F, 0.25F}, {0.5F, 0.3F}}};
  std::vector<Ref<GameObject>> _childItems;
  Sequence _seq;
  float _timeWrong = 0.6F;
};

}  // namespace Gameplay::Mission
