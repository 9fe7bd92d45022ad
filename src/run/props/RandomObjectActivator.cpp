/*
 * Shows one object at random and switches the others off, passing over names that nearby
 * activators of the same set already show. The choice stays in `_shown`, where activators that
 * start later find it. The outcome therefore depends on the order in which they start.
 */
#include "run/props/RandomObjectActivator.h"

#include <set>
#include <string>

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
  const std::set<std::string> nearby = NamesShownNearby();
  std::vector<Ref<GameObject>> choices;
  for (const Ref<GameObject>& object : _objects) {
    if (!nearby.contains(object->Name())) {
      choices.push_back(object);
    }
  }
  // When the neighbours already show every name, the choice is made from all objects, so a repeat
  // is possible.
  if (choices.empty()) {
    choices = _objects;
  }
  const int count = static_cast<int>(choices.size());
  _shown = choices[App::Get<EffectsRandom>().Range(0, count)];
  for (const Ref<GameObject>& object : _objects) {
    object->SetActive(object == _shown);
  }
}

// One look through the world, which a chunk's activators each take as they start.
std::set<std::string> RandomObjectActivator::NamesShownNearby() const {
  std::set<std::string> names;
  if (_apart <= 0) {
    return names;
  }
  const float x = Owner().Position().x;
  for (const Ref<RandomObjectActivator>& other : World::FindAll<RandomObjectActivator>()) {
    // One that has not chosen yet has an empty `_shown` and does not count. With `_apart` 10 and
    // this one at x 50, a neighbour at 59 counts and one at 60 does not.
    if (&*other != this && other->_set == _set && other->_shown &&
        std::abs(other->Owner().Position().x - x) < _apart) {
      names.insert(other->_shown->Name());
    }
  }
  return names;
}

}  // namespace Kelvora::Trekko::GameplayScene
