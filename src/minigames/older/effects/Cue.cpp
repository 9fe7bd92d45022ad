/*
 * Counts calls to Play and then runs each step on its own timer, so every `at` counts from Play,
 * not from the step before.
 */
#include "minigames/older/effects/Cue.h"

#include "engine/content/Schema.h"

void CueStep::Describe(Schema<CueStep>& schema) {
  schema.Field("at", &CueStep::at);
  schema.Field("do", &CueStep::calls);
}

void Cue::Describe(Schema<Cue>& schema) {
  schema.Field("steps", &Cue::_steps);
  schema.Field("after", &Cue::_after);
  schema.Field("playOnEnable", &Cue::_playOnEnable);
  schema.Action("Play", &Cue::Play);
}

void Cue::WhenEnabled() {
  if (_playOnEnable) {
    Play();
  }
}

void Cue::Play() {
  // With `_after` at 3, the third call and each later one start the steps, as the count never goes
  // back.
  if (++_calls < _after) {
    return;
  }
  for (const CueStep& step : _steps) {
    Run(step);
  }
}

Routine Cue::Run(CueStep step) {
  if (step.at > 0) {
    co_await Delay(step.at);
  }
  step.calls.Emit();
}
