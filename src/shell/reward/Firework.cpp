#include "shell/reward/Firework.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"

namespace {

constexpr int kBursts = 6;
/// How far to the side a burst may be; up and down it is half of that.
constexpr float RandomPositionValue = 900;

}  // namespace

void Firework::Describe(Schema<Firework>& schema) {
  schema.Field("_fireworkParticle", &Firework::_fireworkParticle);
}

Routine Firework::SetOff() {
  for (int burst = 0; burst < kBursts; ++burst) {
    co_await Delay(_wait);
    const float x = Random::Shared().Range(-RandomPositionValue, RandomPositionValue);
    const float y = Random::Shared().Range(-RandomPositionValue, RandomPositionValue) / 2;
    Instantiate(*_fireworkParticle,
                {.parent = Owner(), .position = Owner().ToWorld(Vec3(x, y, 0))});
  }
}
