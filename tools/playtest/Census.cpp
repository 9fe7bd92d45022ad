/*
 * Gathers counts of what the engine holds into a plain value that can be compared, turned into
 * JSON or printed.
 */
#include "playtest/Census.h"

#include "engine/content/Assets.h"
#include "engine/core/App.h"
#include "engine/core/LiveObjects.h"
#include "engine/core/Scheduler.h"
#include "engine/tween/TweenPlayer.h"

using engine::App;

// Coroutines and tweens are asked of the current app's services, so an app must be running.
Census Census::Take() {
  return {.objects = engine::LiveObjectCount(),
          .coroutines = App::Get<engine::Scheduler>().CoroutineCount(),
          .tweens = App::Get<engine::TweenPlayer>().Count(),
          .assets = engine::Assets::LoadedCount(),
          .assetHandles = engine::AssetHandle::OpenCount()};
}

engine::Json Census::ToJson() const {
  return engine::Json::Object({{"objects", objects},
                               {"coroutines", coroutines},
                               {"tweens", tweens},
                               {"assets", assets},
                               {"asset_handles", assetHandles}});
}

// Prints through `ToJson`, so a printed census uses the same names as a reported one.
std::ostream& operator<<(std::ostream& stream, const Census& census) {
  return stream << census.ToJson().ToText();
}
