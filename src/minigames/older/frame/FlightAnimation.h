#pragma once

#include <vector>

#include "engine/Scripting.h"

/// Drops a mini-game's items into view, wave by wave.
class FlightAnimation : public Component {
 public:
  static void Describe(Schema<FlightAnimation>& schema);

  /// One wave of `iteration` items, which begins with item `number`.
  Routine FlightCor(int iteration, int number);
  void Flight(int iteration, int number) { FlightCor(iteration, number); }

  /// Drops one item; nothing happens for a number outside the list.
  void StartFlight(int number);

  /// After a pause, the wave of three that begins with item 3 or with item 6.
  void NextIteration(int number) { NextIterationCor(number); }

  /// The items in the order of play.
  std::vector<Ref<GameObject>> Transforms;

 private:
  bool HasItem(int number) const { return number >= 0 && number < std::ssize(Transforms); }
  Routine ActiveCor(int number, bool active);
  Routine NextIterationCor(int number);

  float _time = 0;       ///< Seconds before a wave, and of each half of a drop.
  float _YPosition = 0;  ///< How far an item drops.
  float _timeIteration1 = 0;
  float _timeIteration2 = 0;
};
