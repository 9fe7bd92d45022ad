/*
 * Lets time pass by running frames until a deadline on the unscaled clock, so the game moves on
 * while the caller waits.
 */
#include "playtest/Hands.h"

void Hands::Wait(float seconds) {
  const double end = Time::UnscaledNow() + seconds;
  while (Time::UnscaledNow() < end) {
    RunFrame();
  }
}

void Hands::WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds) {
  const double end = Time::UnscaledNow() + seconds;
  // The condition is tested before the clock, so one that already holds runs no frame.
  while (!condition()) {
    if (Time::UnscaledNow() >= end) {
      throw Stuck(fmt::format("Waited {} s in vain for {}", seconds, what));
    }
    RunFrame();
  }
}
