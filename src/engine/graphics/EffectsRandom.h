#pragma once

#include "engine/core/App.h"
#include "engine/core/Random.h"

namespace engine {

/// Chance for what is only seen, as `App::Get<EffectsRandom>()`. It is apart from the shared
/// generator, so that adding an effect does not change which track a seed builds.
class EffectsRandom : public Random {
 public:
  EffectsRandom() : Random(~App::Current().Options().seed) {}
};

}  // namespace engine
