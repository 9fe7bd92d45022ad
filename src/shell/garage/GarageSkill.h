#pragma once

#include <vector>

#include "engine/Scripting.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// A bar that shows how fast a vehicle is, or how high it jumps, by lighting up unit after unit.
class GarageSkill : public Component {
 public:
  static void Describe(Schema<GarageSkill>& schema);

  /// Lights `scale` units. What the bar is showing goes on for `showDelay` seconds.
  void ActivateSkill(int scale, float showDelay);

 protected:
  void WhenDisabled() override { StopAllRoutines(); }

 private:
  Routine ActivateSkillAnim(int scale, float showDelay, Routine oldRoutine);

  Ref<Image> _icon;
  Ref<Image> _back;
  std::vector<Ref<Image>> _units;

  /// Each asleep and awake; a unit has a third, lit, look.
  std::vector<Ref<Sprite>> _iconsVar;
  std::vector<Ref<Sprite>> _backVar;
  std::vector<Ref<Sprite>> _unitsVar;
  Routine _routine;
};
