/*
 * Animates a skill bar as a delayed routine that replaces the one before it.
 */
#include "shell/garage/GarageSkill.h"

#include "engine/content/Schema.h"
#include "engine/ui/widgets/Image.h"

namespace {

constexpr int kAwakeLook = 1;
constexpr int kLitLook = 2;
constexpr float kSecondsPerUnit = 0.05F;

}  // namespace

void GarageSkill::Describe(Schema<GarageSkill>& schema) {
  schema.Field("_icon", &GarageSkill::_icon);
  schema.Field("_back", &GarageSkill::_back);
  schema.Field("_units", &GarageSkill::_units);
  schema.Field("_iconsVar", &GarageSkill::_iconsVar);
  schema.Field("_backVar", &GarageSkill::_backVar);
  schema.Field("_unitsVar", &GarageSkill::_unitsVar);
}

void GarageSkill::ActivateSkill(int scale, float showDelay) {
  // The running routine is passed in by value, because the assignment then overwrites the field.
  _routine = ActivateSkillAnim(scale, showDelay, _routine);
}

Routine GarageSkill::ActivateSkillAnim(int scale, float showDelay, Routine oldRoutine) {
  co_await Delay(showDelay);
  // Stopped only after the delay, so the old bar keeps filling until the new one takes over.
  oldRoutine.Stop();
  _icon->SetSprite(_iconsVar.at(kAwakeLook));
  _back->SetSprite(_backVar.at(kAwakeLook));
  for (const Ref<Image>& unit : _units) {
    unit->SetSprite(_unitsVar.at(kAwakeLook));
  }
  // A scale of 4 lights units at 0, 0.05, 0.1 and 0.15 seconds. The scale must not exceed the
  // number of units, or `at` throws.
  for (int index = 0; index < scale; ++index) {
    _units.at(index)->SetSprite(_unitsVar.at(kLitLook));
    co_await Delay(kSecondsPerUnit);
  }
}
