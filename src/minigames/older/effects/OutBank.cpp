/*
 * Clears a finished jar away and starts what comes next. InvokeOut sets two timers that do not
 * wait for each other; Out moves jar and sweets together. With `_time` at 2 the jar travels from
 * second 2 to second 4, while StartObj already runs at second 3.
 */
#include "minigames/older/effects/OutBank.h"

#include "engine/audio/SoundTrigger.h"
#include "engine/content/CallByName.h"
#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/items/FlatPlace.h"
#include "minigames/older/items/StartingPoint.h"

namespace {

constexpr float kOutDelay = 2;
constexpr float kNextDelay = 3;

}  // namespace

void OutBank::Describe(Schema<OutBank>& schema) {
  schema.Field("_transform", &OutBank::_transform);
  schema.Field("_bank", &OutBank::_bank);
  schema.Field("_candy", &OutBank::_candy);
  schema.Field("_time", &OutBank::_time);
  schema.Action("InvokeOut", &OutBank::InvokeOut);
  schema.Action("Out", &OutBank::Out);
  schema.Action("StartObj", &OutBank::StartObj);
  schema.Action("Destroy", &OutBank::Destroy);
}

void OutBank::InvokeOut() {
  CallLater(*this, "Out", kOutDelay);
  CallLater(*this, "StartObj", kNextDelay);
}

void OutBank::Out() {
  Tweens::Move(Owner(), FlatPlace(*_transform), _time);
  Tweens::Move(*_candy, FlatPlace(*_transform), _time);
  // Timed to the end of the moves; it hides only `_candy`, and the jar itself stays active.
  CallLater(*this, "Destroy", _time);
  if (const Ref<SoundTrigger> sound = Owner().Find<SoundTrigger>()) {
    sound->SetEnabled(true);
    sound->Play();
  }
}

void OutBank::StartObj() {
  if (const Ref<StartingPoint> next = _bank ? _bank->Find<StartingPoint>() : nullptr) {
    next->GoToHouse();
  }
}
