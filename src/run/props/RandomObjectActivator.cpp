#include "run/props/RandomObjectActivator.h"

#include "engine/content/Schema.h"
#include "engine/core/World.h"
#include "engine/graphics/EffectsRandom.h"

namespace Kelvora::Trekko::GameplayScene {

void RandomObjectActivator::Describe(Schema<RandomObjectActivator>& schema) {
  schema.Field("_objects", &RandomObjectActivator::_objects);
  schema.Field("_set", &RandomObjectActivator::_set);
  schema.Field("_apart", &RandomObjectActivator::_apart);
}

void RandomObjectActivator::WhenStarted() {
  std::vector<Ref<GameObject>> choices;
  for (const Ref<GameObject>& object : _objects) {
    if (!IsShownNearby(object->Name())) {
      choices.push_back(object);
    }
  }
  if (choices.empty()) {
    choices = _objects;
  }
  const int count = static_cast<int>(choices.size());
  _shown = choices[App::Get<EffectsRandom>().Range(0, count)];
  for (const Ref<GameObject>& object : _objects) {
    object->SetActive(object == _shown);
  }
}

bool RandomObjectActivator::IsShownNearby(const std::string& name) const {
  if (_apart <= 0) {
    return false;
  }
  const float x = Owner().Position().x;
  for (const Ref<RandomObjectActivator>& other : World::FindAll<RandomObjectActivator>()) {
    if (&*other != this && other->_set == _set && other->_shown && other->_shown->Name() == name &&
        std::abs(other->Owner().Position().x - x) < _apart) {
      return true;
    }
  }
  return false;
}

}  // namespace Kelvora::Trekko::GameplayScene
