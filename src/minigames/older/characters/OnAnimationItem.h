#pragma once

#include <string>

#include "engine/Scripting.h"
#include "engine/audio/SoundEvent.h"

namespace engine {
class SkeletonAnimation;
}

/// Shows on a character what has been brought to it: clothes, or the parts of a robot or a ship.
class OnAnimationItem : public Component {
 public:
  static void Describe(Schema<OnAnimationItem>& schema);

  /// Takes off all that a snowman, a gnome or a clown can wear.
  void Disable();
  /// Gives the gnome his "boot", "hat" or "lamp".
  void Enable(const std::string& item);
  /// Shows the slot group of that name; a person has only one.
  void AnimationObj(const std::string& name);
  void SnowItme(bool visible);

  void OffRobotAnimation();
  /// Shows the part "hand", "meh" or "item3"; a person shows itself, whatever the part.
  void OnRobotAnimation(const std::string& part);
  /// Shows the whole figure. Content calls it as `OnWholeRobotAnimation`.
  void OnRobotAnimation();

  /// Shows the part "sun", "yak" or "sht".
  void EnableShipObj(const std::string& part);

 protected:
  void WhenEnabled() override;

 private:
  Routine SetSlotVisibility(std::string name, bool visible);
  Routine PlayAnim(int track, std::string name);

  Ref<SkeletonAnimation> _skeletonAnimation;
  std::string _item;  ///< The kind of character: "item" for one with slot groups, or "ship".
  int _group = 0;
  bool _person = false;
  bool _noIdle = false;
  bool _robot = false;
  bool _snow = false;
  bool _gnom = false;
  bool _joker = false;
  float _timeWait = 0;
  float _timeAnim = 0;
  Ref<SoundEvent> _sound1;
  Ref<SoundEvent> _sound2;
  Ref<SoundEvent> _sound3;
};
