/*
 * Raises its object on enabling and then moves it at a steady speed.
 */
#include "foundations/effects/MoveSimple.h"

#include "engine/content/Schema.h"

void MoveSimple::Describe(Schema<MoveSimple>& schema) {
  schema.Field("_speed", &MoveSimple::_speed);
}

void MoveSimple::WhenEnabled() {
  constexpr Vec3 kLift{0, 5, 0};
  // The lifts add up: enabled twice, the object stands 10 higher.
  Owner().SetPosition(Owner().Position() + kLift);
}

void MoveSimple::EachFrame() {
  Owner().SetPosition(Owner().Position() + Owner().Rotation() * Vec3(_speed * Time::Delta(), 0, 0));
}
