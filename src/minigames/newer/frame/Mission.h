#pragma once

#include "engine/Scripting.h"
#include "minigames/newer/frame/ItemSprite.h"

namespace engine {
class SpriteRenderer;
}

namespace Gameplay::Mission {

class Anim;
class Item;
class ItemsCollection;
class Target;

enum class TypeMechanics { Click, Drag };
/// With `Multiple`, item n has n children, and all items come back for every iteration.
enum class TypeItem { Single, Couple, Multiple };
enum class TypeItemPosition { Horizontal, Vertical };

inline constexpr int kItemCount = 3;

/// The frame of a newer mini-game: it brings in three items, counts the right picks, and ends the
/// run after the last.
class Mission : public Component {
 public:
  static inline AppLocal<Ref<Mission>> Instance;

  static void Describe(Schema<Mission>& schema);

  Routine StartMission(float delay);
  /// Ends the iteration, once the reward has had `timeToEnd` seconds.
  Routine StartAnim(float timeToEnd);
  /// Hands a rightly picked item to the level's reward animation.
  void Right(SpriteRenderer& item, int itemId);

  /// Those that a finger could pick up now.
  std::vector<Ref<Item>> TouchableItems() const;
  /// One of them that would be a right pick; empty when there is none.
  Ref<Item> WantedItem() const;
  /// Empty in a game without targets.
  Ref<Target> TargetOf(const Item& item) const;

  /// How many iterations are over. With `Click` it is also the id of the wanted item.
  int Iteration() const { return _iteration; }
  bool IsComplete() const { return _iteration >= _numberIteration; }
  /// From a right pick until its reward has had its time.
  bool IsRewarding() const { return _rewards > 0; }
  TypeMechanics TMechanics() const { return _tMechanics; }
  TypeItem TItem() const { return _tItem; }
  TypeItemPosition TItemPosition() const { return _tItemPosition; }

  Signal<const ItemSprite&> OnShowBubble;
  Signal<> OnHideBubble;
  /// From the first of these two until the second, the items cannot be touched.
  Signal<> OnStarItemtAnim;
  Signal<> OnEndItemsAnim;
  /// With these two a reward sends `Multiple` items away, and calls them back.
  Signal<> OnStartAnim;
  Signal<> OnEndAnim;
  Signal<> OnStartMission;
  Signal<> OnWrong;
  /// Carries the item's id.
  Signal<int> OnRight;
  /// The level has been saved as won; the run ends a little later.
  Signal<> OnComplete;

 protected:
  void WhenAwake() override;

 private:
  void CheckContent() const;

  std::vector<ItemSprite> _itemSprites;
  float _timeToEndMission = 3;
  int _numberIteration = kItemCount;
  TypeMechanics _tMechanics = TypeMechanics::Click;
  TypeItem _tItem = TypeItem::Single;
  TypeItemPosition _tItemPosition = TypeItemPosition::Horizontal;
  Ref<ItemsCollection> _itemsCollection;
  Ref<Anim> _targetAnim;
  int _iteration = 0;
  int _rewards = 0;  ///< Rewards that play just now; with `Drag` they may overlap.
};

}  // namespace Gameplay::Mission
