/*
 * Compares what exists in the menu after a level of each world with what existed there after the
 * first level, all in one app.
 */
#include "engine/core/Enum.h"
#include "playtest/Census.h"
#include "playtest/Playthrough.h"
#include "support/TestApp.h"

namespace {

Census AfterPlaying(TestApp& app, PlayOptions options) {
  Playthrough player([&] { app.Step(); }, options);
  player.PlayLevel();
  player.ReturnToMenu();
  return Census::Take();
}

// tools/benchmark does the same over all levels, and weighs the heap too.
TEST(Leaks, ALevelOfEveryWorldLeavesNoMoreBehindThanTheFirst) {
  TestApp app;
  Playthrough([&] { app.Step(); }, {}).Launch();
  // The baseline comes after a whole level, so that what the first one loads and keeps does not
  // count as a leak.
  const Census first = AfterPlaying(app, {.world = PackType::Forest});

  int number = 0;
  for (const PackType world : EnumValues<PackType>()) {
    SCOPED_TRACE(EnumName(world));
    ++number;
    EXPECT_EQ(AfterPlaying(app, {.world = world, .level = number, .vehicle = number}), first);
  }
}

}  // namespace
