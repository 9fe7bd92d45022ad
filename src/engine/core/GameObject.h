#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// What stays the same when an object gets another parent.
enum class Keep { WorldPlace, LocalPlace };

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A named node of a scene, with a place, children and components.
class GameObject final : public Transform {
 public:
  /// A new, empty object below `parent`, or else at the root of the active scene.
  static Ref<GameObject> Create(std::string name, const Ref<GameObject>& parent = nullptr);

  /// An object in no scene. Nothing in its tree wakes until it is given a scene or a parent in one.
  static Pinned<GameObject> CreateDormant(std::string name);

  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  /// The object's own switch.
  bool IsActiveSelf() const { return _activeSelf; }
  void SetActive(bool active);

  /// In a scene, with its own switch and those of all above it on.
  bool IsActive() const { return _active; }

  Ref<GameObject> Parent() const { return static_cast<GameObject*>(_parent); }
  void SetParent(const Ref<GameObject>& parent, Keep keep = Keep::WorldPlace);
  bool IsWithin(const GameObject& ancestorOrSelf) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  GameObject& Child(int index) const { return *static_cast<GameObject*>(_children.at(index)); }

  /// A copy, so that the loop over it may change the hierarchy.
  std::vector<Ref<GameObject>> Children() const;

  /// By name, or by a path of names with slashes.
  Ref<GameObject> FindChild(std::string_view path) const;

  int SiblingIndex() const;

  /// An index beyond the last makes it the last.
  void SetSiblingIndex(int index);

  /// The names from the root down, for messages.
  std::string Path() const;

  Ref<Scene> GetScene() const;

  /// Makes it a root of that scene.
  void MoveToScene(Scene& scene);
  void KeepAcrossScenes();

  /// The component wakes inside this call when the object is active.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    const Ref<T> added(component);
    Attach(Pinned<Component>::Adopt(component));
    return added;
  }
  void Attach(const Pinned<Component>& component);

  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Component& ComponentAt(int index) const { return *_components.at(index); }

  /// The first component that is a `T`, which may be an interface; empty when there is none.
  template <class T>
  Ref<T> Find() const;
  template <class T>
  std::vector<Ref<T>> FindAll() const;

  /// These look at the object itself first.
  template <class T>
  Ref<T> FindInParents() const;
  template <class T>
  Ref<T> FindInChildren(Search search = Search::Active) const;
  template <class T>
  std::vector<Ref<T>> FindAllInChildren(Search search = Search::Active) const;

  /// The components of the whole tree, parents before children.
  std::vector<Component*> ComponentsInTree(Search search) const;

  /// With all below it, at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();

 private:
  friend class Component;
  friend class World;

  explicit GameObject(std::string name) : _name(std::move(name)) {}

  void CollectComponents(Search search, std::vector<Component*>& found) const;
  void JoinTo(GameObject* parent, Scene& otherwise);
  void Detach();
  void Settle(const Ref<GameObject>& oldParent, Keep keep);
  void NotifyChildrenChanged();
  void CallCreated(const std::function<void(Component&)>& hook);
  void RefreshActivity();
  void SpreadActivity(std::vector<Pinned<Component>>& affected);
  void Doom(std::vector<Pinned<Component>>& doomed);
  void Die();

  std::string _name;
  std::string _tag;
  std::vector<Pinned<Component>> _components;
  std::vector<Pinned<GameObject>> _ownedChildren;
  Scene* _rootOf = nullptr;
  int _layer = 0;
  bool _activeSelf = true;
  bool _active = false;
  bool _dying = false;
};

template <class T>
Ref<T> GameObject::Find() const {
  for (const Pinned<Component>& component : _components) {
    if (T* found = dynamic_cast<T*>(component.Get())) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> GameObject::FindAll() const {
  std::vector<Ref<T>> all;
  for (const Pinned<Component>& component : _components) {
    if (T* found = dynamic_cast<T*>(component.Get())) {
      all.emplace_back(found);
    }
  }
  return all;
}

template <class T>
Ref<T> GameObject::FindInParents() const {
  const Ref<T> found = Find<T>();
  return found || _parent == nullptr ? found : Parent()->FindInParents<T>();
}

template <class T>
Ref<T> GameObject::FindInChildren(Search search) const {
  for (Component* component : ComponentsInTree(search)) {
    if (T* found = dynamic_cast<T*>(component)) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> GameObject::FindAllInChildren(Search search) const {
  std::vector<Ref<T>> all;
  for (Component* component : ComponentsInTree(search)) {
    if (T* found = dynamic_cast<T*>(component)) {
      all.emplace_back(found);
    }
  }
  return all;
}

}  // namespace engine
