/*
 * Loads scenes in two stages. `ReadScene` builds a dormant tree from the document, and a fault
 * there throws while the loaded scenes are still untouched; `Install` then changes the world after
 * yielding to `Phase::SceneChange`. `Load` and `LoadAsync` share both stages and differ in what is
 * awaited between them. Listeners follow along through the signals of one `Notices`, which `App`
 * hands out.
 */
#include "engine/content/Scenes.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/TreeReader.h"
#include "engine/core/App.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Notices {
  Signal<const std::string&> loadStarted;
  Signal<const std::string&, const std::string&> activeChanged;
  Signal<Scene&, LoadMode> loaded;
  Signal<const std::string&> unloaded;
};

Ref<Scene> FindLoaded(const std::string& name) {
  for (const Ref<Scene>& scene : World::LoadedScenes()) {
    if (scene->Name() == name) {
      return scene;
    }
  }
  return nullptr;
}

/// The scene's objects, asleep below one holder.
Pinned<GameObject> ReadScene(const std::string& name) {
  // Sent before the document is looked up, so listeners also hear of a load that then throws.
  Scenes::LoadStarted().Emit(name);
  const std::string address = ContentFiles::Resolve(name);
  if (!ContentFiles::HasDocument(address)) {
    throw ContentError("there is no scene '" + name + "'");
  }
  const Node document = ContentFiles::Document(address);
  document.AllowKeys({"name", "children"});
  return TreeReader::Read(document, name);
}

void Unload(Scene& scene) {
  // A copy, because the signal needs the name after the scene has been removed.
  const std::string name = scene.Name();
  World::RemoveScene(scene);
  ContentFiles::ForgetDocuments();
  Scenes::Unloaded().Emit(name);
}

// Takes its arguments by value: it suspends before using them, and references could have ended by
// then.
Task<> Install(std::string name, Pinned<GameObject> holder, LoadMode mode) {
  co_await Yield(Phase::SceneChange);
  // Both are copies from before the change. `older` must not contain the new scene, or the loop
  // below would unload it too.
  const std::string previous = Scenes::ActiveName();
  const std::vector<Ref<Scene>> older = World::LoadedScenes();
  const Ref<Scene> scene = World::AddScene(name);
  if (mode == LoadMode::Single) {
    for (const Ref<Scene>& old : older) {
      Unload(*old);
    }
  }
  World::Populate(*scene, *holder);
  if (mode == LoadMode::Single) {
    Scenes::ActiveChanged().Emit(previous, name);
  }
  Scenes::Loaded().Emit(*scene, mode);
}

}  // namespace

void Scenes::Load(const std::string& name, LoadMode mode) {
  // `ReadScene` runs within this call, so a missing or broken scene throws to the caller of
  // `Load`.
  Install(name, ReadScene(name), mode);
}

Task<> Scenes::LoadAsync(std::string name, LoadMode mode, Task<> notBefore) {
  // Held across all the waits below, as nothing else here owns the tree until `Install` gets it.
  const Pinned<GameObject> holder = ReadScene(name);
  co_await NextFrame();
  co_await Assets::AllDecoded();
  co_await notBefore;
  co_await Install(name, holder, mode);
}

Task<> Scenes::UnloadAsync(std::string name) {
  const Ref<Scene> scene = FindLoaded(name);
  if (!scene) {
    throw ContentError("the scene '" + name + "' is not loaded");
  }
  co_await Yield(Phase::SceneChange);
  // Asked before the removal; afterwards `ActiveName` gives the scene that has taken over.
  const bool wasActive = scene == &World::ActiveScene();
  Unload(*scene);
  if (wasActive) {
    ActiveChanged().Emit(name, ActiveName());
  }
}

const std::string& Scenes::ActiveName() {
  return World::ActiveScene().Name();
}

bool Scenes::IsLoaded(const std::string& name) {
  return static_cast<bool>(FindLoaded(name));
}

Signal<const std::string&>& Scenes::LoadStarted() {
  return App::Get<Notices>().loadStarted;
}

Signal<const std::string&, const std::string&>& Scenes::ActiveChanged() {
  return App::Get<Notices>().activeChanged;
}

Signal<Scene&, LoadMode>& Scenes::Loaded() {
  return App::Get<Notices>().loaded;
}

Signal<const std::string&>& Scenes::Unloaded() {
  return App::Get<Notices>().unloaded;
}

}  // namespace engine
