/*
 * Drops items into view at set intervals and holds back the dragging of a wave's first item until
 * the wave is out. FlightCor times the wave, StartFlight drops one item and ActiveCor switches the
 * dragging. Numbers past the end of the list are ignored, so a last wave may be short.
 */
#include "minigames/older/frame/FlightAnimation.h"

#include "engine/content/Schema.h"
#include "minigames/older/items/Dragging.h"

namespace {

constexpr int kFullWave = 3;
constexpr float kDropInterval = 0.5F;
constexpr float kLastItemDelay = 2.5F;

}  // namespace

void FlightAnimation::Describe(Schema<FlightAnimation>& schema) {
  schema.Field("Transforms", &FlightAnimation::Transforms);
  schema.Field("_time", &FlightAnimation::_time);
  schema.Field("_YPosition", &FlightAnimation::_YPosition);
  schema.Field("_timeIteration1", &FlightAnimation::_timeIteration1);
  schema.Field("_timeIteration2", &FlightAnimation::_timeIteration2);
  schema.Action("Flight", &FlightAnimation::Flight);
  schema.Action("StartFlight", &FlightAnimation::StartFlight);
  schema.Action("NextIteration", &FlightAnimation::NextIteration);
}

Routine FlightAnimation::FlightCor(int iteration, int number) {
  ActiveCor(number, false);
  co_await Delay(_time);
  StartFlight(number);
  co_await Delay(kDropInterval);
  StartFlight(number + 1);
  const auto count = std::ssize(Transforms);
  // A list of exactly three gets its third item whatever `iteration` says; a longer one only in
  // waves of three.
  if (count == kFullWave || (count > kFullWave && iteration == kFullWave)) {
    co_await Delay(kDropInterval);
    StartFlight(number + 2);
  }
  // Later waves wait longer: number 3 adds 1.5 s after the last drop, number 0 adds nothing.
  co_await Delay(static_cast<float>(number) * kDropInterval);
  ActiveCor(number, true);
}

void FlightAnimation::StartFlight(int number) {
  if (!HasItem(number)) {
    return;
  }
  GameObject& item = *Transforms[number];
  item.SetActive(true);
  if (const Ref<Dragging> dragging = item.Find<Dragging>()) {
    // The resting place is worked out before the drop moves the item: y 5 with `_YPosition` 4
    // gives 1.
    dragging->GetPosition({item.LocalPosition().x, item.LocalPosition().y - _YPosition, 0});
    dragging->ShowItem(_time, _YPosition);
  } else {
    DropIntoView(item, _time, _YPosition);
  }
  AllServices::Single<MissionSounds>()->PlayAppear();
}

Routine FlightAnimation::ActiveCor(int number, bool active) {
  const Ref<Dragging> dragging = HasItem(number) ? Transforms[number]->Find<Dragging>() : nullptr;
  if (!dragging) {
    co_return;
  }
  // Only a wave that begins with the very last item goes past this when enabling: 2.5 s later,
  // dragging is enabled on the whole list.
  if (!active || HasItem(number + 1)) {
    dragging->SetEnabled(active);
    co_return;
  }
  co_await Delay(kLastItemDelay);
  for (const Ref<GameObject>& item : Transforms) {
    if (const Ref<Dragging> other = item->Find<Dragging>()) {
      other->SetEnabled(true);
    }
  }
}

Routine FlightAnimation::NextIterationCor(int number) {
  // Other numbers are ignored, and FlightCor adds its own `_time` to the pause chosen here.
  if (number == kFullWave || number == 2 * kFullWave) {
    co_await Delay(number == kFullWave ? _timeIteration1 : _timeIteration2);
    FlightCor(kFullWave, number);
  }
}
