/*
 * Turns its object by speed times frame length, so the pace does not depend on the frame rate: at
 * 90, a frame of 0.02 s adds 1.8 degrees.
 */
#include "minigames/older/effects/ItemRotate.h"

#include "engine/content/Schema.h"

void ItemRotate::Describe(Schema<ItemRotate>& schema) {
  schema.Field("_speed", &ItemRotate::_speed);
}

Routine ItemRotate::SpinUp() {
  co_await Delay(1);
  _play = true;
}

void ItemRotate::EachFrame() {
  if (_play) {
    Owner().SetLocalAngle(Owner().LocalAngle() + (_speed * Time::Delta()));
  }
}
