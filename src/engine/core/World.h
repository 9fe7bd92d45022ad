#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Phase.h"
#include "engine/core/Scene.h"

namespace engine {

/// All scenes with their objects: finds things in them and calls their components' hooks.
class World {
 public:
  World();

  /// The scene that new objects go to. Before the first load it is a nameless, empty one.
  static Scene& ActiveScene();

  /// Holds what is kept across scene loads. It is not among `LoadedScenes`.
  static Scene& PersistentScene();
  static std::vector<Ref<Scene>> LoadedScenes();

  static Ref<Scene> AddScene(std::string name);

  /// Makes the children of a dormant object the scene's roots, and wakes them together.
  static void Populate(Scene& scene, GameObject& holder);

  /// Destroys its objects at once.
  static void RemoveScene(Scene& scene);

  /// The first active object of that name or with that tag.
  static Ref<GameObject> FindObject(std::string_view name);
  static Ref<GameObject> FindObjectWithTag(std::string_view tag);
  static std::vector<Ref<GameObject>> AllObjects(Search search = Search::Active);

  template <class T>
  static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> all;
    for (const Ref<GameObject>& object : AllObjects(search)) {
      const std::vector<Ref<T>> found = object->FindAll<T>();
      all.insert(all.end(), found.begin(), found.end());
    }
    return all;
  }

  template <class T>
  static Ref<T> Find(Search search = Search::Active) {
    const std::vector<Ref<T>> all = FindAll<T>(search);
    return all.empty() ? nullptr : all.front();
  }

 private:
  friend class App;
  friend class Component;
  friend class GameObject;

  static World& Current();
  static int OrderOf(const Pinned<Component>& component);
  static void Wake(std::vector<Pinned<Component>> components);
  static void Destroy(const std::vector<Pinned<GameObject>>& trees);

  void RunHooks(Phase phase);
  void StartPending();
  void CallRunning(void (Component::*hook)());
  void DestroyDoomed();
  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  void NotifyQuit();
  void DestroyEverything();
  static void DestroyRoots(Scene& scene);
  static void NotifyAll(const std::function<void(Component&)>& hook);

  std::vector<Ref<Scene>> _scenes;
  Ref<Scene> _persistent;
  Ref<Scene> _active;
  std::vector<Pinned<Component>> _unstarted;
  std::vector<Pinned<Component>> _joining;
  std::vector<Pinned<Component>> _running;  ///< By execution order.
  std::vector<Ref<GameObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;

  /// Destroyed during this frame; code further up the stack may still be inside them.
  std::vector<Pinned<Object>> _remains;
};

}  // namespace engine
