/*
 * Owns the scenes and leads components through their lives. Those in `_unstarted` are started by
 * `StartPending`, wait in `_joining`, and enter the sorted `_running` at the next `CallRunning`.
 * `RunHooks` ties these steps to the phases of a frame. Destruction asked for during a frame
 * gathers in the doomed lists until the `Destruction` phase, and `_remains` is let go in the next
 * `Input` phase.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/App.h"

namespace engine {

namespace {

// Lists parents before their children. An inactive object hides its whole subtree unless the
// search is for `All`.
void CollectTree(GameObject& object, Search search, std::vector<Ref<GameObject>>& found) {
  if (search == Search::All || object.IsActive()) {
    found.emplace_back(object);
    for (int index = 0; index < object.ChildCount(); ++index) {
      CollectTree(object.Child(index), search, found);
    }
  }
}

Ref<GameObject> FirstActive(const std::function<bool(const GameObject&)>& matches) {
  for (const Ref<GameObject>& object : World::AllObjects()) {
    if (matches(*object)) {
      return object;
    }
  }
  return nullptr;
}

}  // namespace

// `_active` reads `_scenes`, so it must stay declared after it.
World::World() : _scenes{Make<Scene>("")}, _persistent(Make<Scene>("")), _active(_scenes.front()) {}

Scene& World::ActiveScene() {
  return *Current()._active;
}

Scene& World::PersistentScene() {
  return *Current()._persistent;
}

// Gives a copy, so callers can walk it while scenes come and go.
std::vector<Ref<Scene>> World::LoadedScenes() {
  return Current()._scenes;
}

Ref<Scene> World::AddScene(std::string name) {
  return Current()._scenes.emplace_back(Make<Scene>(std::move(name)));
}

// Arrivals are gathered from all roots before any is woken, so execution order holds across the
// whole scene and not just within one root.
void World::Populate(Scene& scene, GameObject& holder) {
  std::vector<Pinned<Component>> arrivals;
  for (const Ref<GameObject>& root : holder.Children()) {
    root->JoinTo(nullptr, scene);
    root->SpreadActivity(arrivals);
  }
  Wake(std::move(arrivals));
}

void World::RemoveScene(Scene& scene) {
  const Ref<Scene> removed = scene;
  DestroyRoots(scene);
  World& world = Current();
  std::erase(world._scenes, removed);
  if (world._active == removed) {
    // There is always an active scene: the first one left, or else a new nameless one.
    world._active = world._scenes.empty() ? AddScene("") : world._scenes.front();
  }
}

Ref<GameObject> World::FindObject(std::string_view name) {
  return FirstActive([&](const GameObject& object) { return object.Name() == name; });
}

Ref<GameObject> World::FindObjectWithTag(std::string_view tag) {
  return FirstActive([&](const GameObject& object) { return object.HasTag(tag); });
}

std::vector<Ref<GameObject>> World::AllObjects(Search search) {
  std::vector<Ref<Scene>> scenes = LoadedScenes();
  scenes.emplace_back(PersistentScene());
  std::vector<Ref<GameObject>> found;
  for (const Ref<Scene>& scene : scenes) {
    for (const Pinned<GameObject>& root : scene->_roots) {
      CollectTree(*root, search, found);
    }
  }
  return found;
}

World& World::Current() {
  return App::Get<World>();
}

// The key for all sorting here; lower goes first. A `Camera`, at -10000, comes before a component
// at 0.
int World::OrderOf(const Pinned<Component>& component) {
  return component->ExecutionOrder();
}

// Each step reaches all components before the next step begins: with A and B, both are created,
// then both woken, then both refreshed. The sort is stable, so equal orders keep the sequence in
// which they were gathered.
void World::Wake(std::vector<Pinned<Component>> components) {
  std::ranges::stable_sort(components, {}, OrderOf);
  for (const auto step :
       {&Component::CreateIfDue, &Component::WakeIfDue, &Component::RefreshRunning}) {
    for (const Pinned<Component>& component : components) {
      (*component.*step)();
    }
  }
}

// Every component is told before the first object dies, so their references still hold.
void World::Destroy(const std::vector<Pinned<GameObject>>& trees) {
  std::vector<Pinned<Component>> doomed;
  for (const Pinned<GameObject>& tree : trees) {
    tree->Doom(doomed);
  }
  // All routines stop before the first component hears of its destruction.
  for (const Pinned<Component>& component : doomed) {
    component->StopAllRoutines();
  }
  for (const Pinned<Component>& component : doomed) {
    component->NotifyDestruction();
  }
  for (const Pinned<GameObject>& tree : trees) {
    // Read before `Die` and told after it; a root has no parent to tell.
    const Ref<GameObject> parent = tree->Parent();
    tree->Die();
    if (parent) {
      parent->NotifyChildrenChanged();
    }
  }
}

void World::RunHooks(Phase phase) {
  switch (phase) {
    case Phase::Input:
      _remains.clear();
      break;
    case Phase::BeforePhysicsStep:
      CallRunning(&Component::EachPhysicsStep);
      break;
    case Phase::Start:
    // The second round lets components queued since `Start` begin before the `Late` hooks.
    case Phase::BeforeLate:
      StartPending();
      break;
    case Phase::Update:
      CallRunning(&Component::EachFrame);
      break;
    case Phase::Late:
      CallRunning(&Component::EachLateFrame);
      break;
    case Phase::Destruction:
      DestroyDoomed();
      break;
    default:
      break;
  }
}

void World::StartPending() {
  // `WhenStarted` may queue further components. They land in the emptied list and are started in
  // another round of this same call.
  while (!_unstarted.empty()) {
    std::vector<Pinned<Component>> starting = std::exchange(_unstarted, {});
    std::ranges::stable_sort(starting, {}, OrderOf);
    for (const Pinned<Component>& component : starting) {
      // One that has stopped running meanwhile is dropped here without being started, and no
      // longer counts as scheduled.
      component->_scheduled = component->_running;
      if (component->_running) {
        component->_started = true;
        _joining.push_back(component);
        Guarded([&] { component->WhenStarted(); });
      }
    }
  }
}

void World::CallRunning(void (Component::*hook)()) {
  for (const Pinned<Component>& component : std::exchange(_joining, {})) {
    // Goes in behind its equals: a newcomer of order 0 joining -10000, 0, 0, 5 lands just before
    // the 5.
    _running.insert(std::ranges::upper_bound(_running, OrderOf(component), {}, OrderOf), component);
  }
  // Joining and leaving are settled before the hooks run, so this pass changes the list only ahead
  // of the loop below.
  std::erase_if(_running, [](const Pinned<Component>& component) {
    component->_scheduled = component->_running;
    return !component->_running;
  });
  for (const Pinned<Component>& component : _running) {
    // Asked again, because an earlier hook in this pass may have switched the component off.
    if (component->_running) {
      Guarded([&] { (*component.*hook)(); });
    }
  }
}

void World::DestroyDoomed() {
  // Destroying can doom more, so this goes on until both lists are empty. An entry may be null by
  // its turn if something else destroyed it first.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) {
        component->DestroyComponentNow();
      }
    }
    for (const Ref<GameObject>& object : std::exchange(_doomedObjects, {})) {
      if (object) {
        object->DestroyNow();
      }
    }
  }
}

void World::NotifyFocus(bool focused) {
  NotifyAll([&](Component& component) { component.WhenFocusChanged(focused); });
}

void World::NotifyPause(bool paused) {
  NotifyAll([&](Component& component) { component.WhenPauseChanged(paused); });
}

void World::NotifyQuit() {
  NotifyAll([](Component& component) { component.WhenQuitting(); });
}

void World::NotifyAll(const std::function<void(Component&)>& hook) {
  for (const Ref<Component>& component : FindAll<Component>()) {
    // The list was made beforehand, so an earlier hook may have destroyed this component.
    if (component && component->_awake) {
      Guarded([&] { hook(*component); });
    }
  }
}

void World::DestroyEverything() {
  // A dying object may make new ones in a scene that was already emptied, hence the repeat until
  // even inactive objects are gone.
  do {
    for (const Ref<Scene>& scene : LoadedScenes()) {
      DestroyRoots(*scene);
    }
    DestroyRoots(*_persistent);
  } while (!AllObjects(Search::All).empty());
  // Cleared last, so that whatever was added during the destruction goes too.
  _unstarted.clear();
  _joining.clear();
  _running.clear();
  _remains.clear();
}

// What the dying objects make meanwhile goes with them.
void World::DestroyRoots(Scene& scene) {
  while (!scene._roots.empty()) {
    // Works on a copy, because the scene's own list shrinks as its roots die.
    Destroy(std::vector(scene._roots));
  }
}

}  // namespace engine
