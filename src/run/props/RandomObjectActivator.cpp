#include "run/props/RandomObjectActivator.h"

#include "engine/content/Schema.h"
#include "engine/graphics/EffectsRandom.h"

namespace Kelvora::Trekko::GameplayScene {

void RandomObjectActivator::Describe(Schema<RandomObjectActivator>& schema) {
  schema.Field("_objects", &RandomObjectActivator::_objects);
}

void RandomObjectActivator::WhenStarted() {
  const int count = static_cast<int>(_objects.size());
  const int chosen = App::Get<EffectsRandom>().Range(0, count);
  for (int index = 0; index < count; ++index) {
    _objects[index]->SetActive(index == chosen);
  }
}

}  // namespace Kelvora::Trekko::GameplayScene
