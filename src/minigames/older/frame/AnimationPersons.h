#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"

class DestroyItem;
class MissionAnim;
class OnAnimationItem;

/// Brings the characters of a mini-game on, and sees them off, one after another.
class AnimationPersons : public Component {
 public:
  static void Describe(Schema<AnimationPersons>& schema);

  Routine StartAnim();
  Routine Out();

 protected:
  void WhenAwake() override;

 private:
  std::vector<Ref<MissionAnim>> _skeletonAnimation;
  std::vector<Ref<OnAnimationItem>> _onAnimationItem;
  std::vector<std::string> _name;  ///< The entry of each; "null" skips a character.
  std::vector<std::string> _endName;
  float _timeNext = 0;
  bool _disable = false;  ///< `_onAnimationItem` start undressed.
  bool _destroy = false;  ///< The exit removes `_destroyItem`.
  bool _notStart = false;
  bool _notFinish = false;
  bool _roboCat = false;
  bool _light = false;
  std::vector<Ref<DestroyItem>> _destroyItem;
  int _indexStartAnimation = 0;
};
