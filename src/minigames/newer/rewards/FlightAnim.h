#pragma once

#include "minigames/newer/frame/Anim.h"
#include "minigames/newer/rewards/Flight.h"

namespace Gameplay::Mission {

/// A reward with a choreography of its own for each item, which begins with the item's flight.
class FlightAnim : public Anim {
 public:
  static void Describe(Schema<FlightAnim>& schema);

  void Play(SpriteRenderer& item, int itemId) override;
  bool TakesItemsInOrder() const override { return true; }

 protected:
  explicit FlightAnim(float timeSetItem = 1) : _timeSetItem(timeSetItem) {}

  virtual void StartAnim_1(SpriteRenderer& item) = 0;
  virtual void StartAnim_2(SpriteRenderer& item) = 0;
  virtual void StartAnim_3(SpriteRenderer& item) = 0;

  /// Sets off after `delay` seconds.
  Flight Fly(SpriteRenderer& picture, float delay = 0) const;
  static SpriteRenderer& ChildOf(const SpriteRenderer& item, int index);
  /// For the `Multiple` kind: all items fly out of sight, and later drop in again.
  static void SendItemsAway();
  static void BringItemsBack();
  /// Throws unless the items have children and are picked in the order of their ids.
  void RequireMultipleClicks() const;
  /// An inactive copy below this component's object.
  Ref<GameObject> SpareCopy(const GameObject& original) const;

  /// Seconds of a flight.
  float _timeSetItem;

 private:
  /// By item id: seconds from the pick to the end of the iteration.
  std::array<float, 3> _timeEndAnimations{};
};

}  // namespace Gameplay::Mission
