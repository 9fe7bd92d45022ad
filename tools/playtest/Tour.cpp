/*
 * Launches the app once, then plays each level of each world with a fresh Playthrough and takes a
 * census in the main menu after each. Only the first and last census are returned, so that growth
 * in between shows.
 */
#include "playtest/Tour.h"

#include <vector>

#include "engine/core/Enum.h"
#include "playtest/Census.h"
#include "playtest/Usage.h"
#include "services/progress/Variables.h"

namespace {

/// The menu is seen from one world every time, so that the figures compare.
Json HeldInMenu(Playthrough& playthrough) {
  Variables::CurrentPack = PackType::Forest;
  playthrough.ReturnToMenu();
  Json held = Census::Take().ToJson();
  held.Set("heap_mb", Usage::HeapMegabytes());
  held.Set("rss_mb", Usage::ResidentMegabytes());
  return held;
}

}  // namespace

Json PlayTour(const std::function<void()>& runFrame, PlayOptions options,
              const std::function<void(const std::string& moment)>& reached) {
  Playthrough(runFrame, options).Launch();
  std::vector<Json> held;
  for (const PackType world : EnumValues<PackType>()) {
    options.world = world;
    // The option itself is the counter, so a level given by the caller is overridden.
    for (options.level = 0; options.level < PlayOptions::kLevelsInWorld; ++options.level) {
      Playthrough playthrough(runFrame, options);
      if (reached) {
        playthrough.Reached.Subscribe(&playthrough, reached);
      }
      playthrough.PlayLevel();
      held.push_back(HeldInMenu(playthrough));
      // The vehicle starts from the caller's choice and wraps: with 5 vehicles, 4 is followed by
      // 0.
      options.vehicle = (options.vehicle + 1) % static_cast<int>(Variables::CarJump.size());
    }
  }
  return Json::Object({{"after_first", held.front()}, {"after_last", held.back()}});
}
