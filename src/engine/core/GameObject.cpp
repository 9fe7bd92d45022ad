/*
 * Keeps the tree of objects and carries changes of place, activity and life through it. An object
 * hangs below a parent or is a root of a scene; one with neither is dormant, and its components
 * get no hooks. Moving goes through `JoinTo`, which changes the lists, and then `Settle`, which
 * tells the components. Activity is spread from the top down, and the affected components are
 * handed to the world together. For destruction, `Doom` marks and gathers a whole tree, and `Die`
 * takes it apart from the leaves up.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"

namespace engine {

namespace {

Task<> DestroyWhenDue(Ref<GameObject> object, float seconds) {
  co_await Delay(seconds);
  // The object may have been destroyed during the delay.
  if (object) {
    object->Destroy();
  }
}

/// The local scale that gives `world` below a parent; an axis that the parent flattens stays.
Vec3 ScaleBelow(Vec3 parent, Vec3 world, Vec3 local) {
  for (int axis = 0; axis < 3; ++axis) {
    if (parent[axis] != 0) {
      // A world scale of 6 below a parent scale of 2 needs a local scale of 3.
      local[axis] = world[axis] / parent[axis];
    }
  }
  return local;
}

}  // namespace

Ref<GameObject> GameObject::Create(std::string name, const Ref<GameObject>& parent) {
  // The pin holds the object until `SetParent` has put it into an owning list.
  const Pinned<GameObject> object = CreateDormant(std::move(name));
  object->SetParent(parent, Keep::LocalPlace);
  return object.Get();
}

Pinned<GameObject> GameObject::CreateDormant(std::string name) {
  return Pinned<GameObject>::Adopt(new GameObject(std::move(name)));
}

GameObject::~GameObject() {
  // The children's parent pointers are raw, and a child that is pinned elsewhere can outlive this
  // object.
  for (Transform* child : _children) {
    child->_parent = nullptr;
  }
}

void GameObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) {
    RefreshActivity();
    if (const Ref<GameObject> parent = Parent()) {
      parent->NotifyChildrenChanged();
    }
  }
}

void GameObject::SetParent(const Ref<GameObject>& parent, Keep keep) {
  // A circle would make the walks up the tree, such as `Path` and `GetScene`, go on without end.
  // `IsWithin` counts the object itself, so being its own parent is refused too.
  if (parent && parent->IsWithin(*this)) {
    throw std::logic_error(Path() + " cannot be put inside itself");
  }
  // A new object without a parent already matches a null `parent`, yet it must still be joined to
  // a scene as a root.
  const bool placed = _parent != nullptr || _rootOf != nullptr;
  if (_dying || (placed && parent.Get() == _parent)) {
    return;
  }
  // Read before the move, since the world place is worked out from the parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const Ref<GameObject> oldParent = Parent();
  const Ref<Scene> scene = GetScene();

  JoinTo(parent.Get(), scene ? *scene : World::ActiveScene());
  if (keep == Keep::WorldPlace) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(ScaleBelow(parent ? parent->WorldScale() : Vec3(1), scale, LocalScale()));
  }
  Settle(oldParent, keep);
}

bool GameObject::IsWithin(const GameObject& ancestorOrSelf) const {
  return this == &ancestorOrSelf || (_parent != nullptr && Parent()->IsWithin(ancestorOrSelf));
}

std::vector<Ref<GameObject>> GameObject::Children() const {
  std::vector<Ref<GameObject>> children;
  children.reserve(_children.size());
  for (int index = 0; index < ChildCount(); ++index) {
    children.emplace_back(Child(index));
  }
  return children;
}

Ref<GameObject> GameObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (int index = 0; index < ChildCount(); ++index) {
    GameObject& child = Child(index);
    if (child._name == path.substr(0, slash)) {
      // For "arm/hand" the first child named "arm" is searched for "hand". A later sibling that is
      // also named "arm" is not tried.
      return slash == std::string_view::npos ? &child : child.FindChild(path.substr(slash + 1));
    }
  }
  return nullptr;
}

int GameObject::SiblingIndex() const {
  if (_parent == nullptr) {
    return 0;
  }
  return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (_parent == nullptr) {
    return;
  }
  std::vector<Transform*>& siblings = _parent->_children;
  std::erase(siblings, this);
  // The index counts places after the object has been taken out. With A, B and C, moving A to 5
  // leaves B and C, clamps to 2 and gives B, C, A.
  siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)),
                  this);
  Parent()->NotifyChildrenChanged();
}

std::string GameObject::Path() const {
  return _parent != nullptr ? Parent()->Path() + '/' + _name : _name;
}

Ref<Scene> GameObject::GetScene() const {
  return _parent != nullptr ? Parent()->GetScene() : _rootOf;
}

void GameObject::MoveToScene(Scene& scene) {
  // Goes through `SetParent` so that the components and the old parent hear of it. Their hooks may
  // destroy the object, so `_dying` is checked afterwards.
  if (_parent != nullptr) {
    SetParent(nullptr);
  }
  if (!_dying) {
    JoinTo(nullptr, scene);
    RefreshActivity();
  }
}

void GameObject::KeepAcrossScenes() {
  MoveToScene(World::PersistentScene());
}

void GameObject::Attach(const Pinned<Component>& component) {
  component->_owner = this;
  _components.push_back(component);
  // On a dormant object the component just waits; `SpreadActivity` picks it up as not yet created
  // once the object joins a scene.
  if (GetScene()) {
    World::Wake({component});
  }
}

std::vector<Component*> GameObject::ComponentsInTree(Search search) const {
  std::vector<Component*> found;
  CollectComponents(search, found);
  return found;
}

void GameObject::Destroy() {
  World::Current()._doomedObjects.emplace_back(this);
}

void GameObject::DestroyAfter(float seconds) {
  DestroyWhenDue(this, seconds);
}

void GameObject::DestroyNow() {
  if (_dying) {
    return;
  }
  const Pinned<GameObject> self(*this);
  World::Destroy({self});
}

void GameObject::CollectComponents(Search search, std::vector<Component*>& found) const {
  for (const Pinned<Component>& component : _components) {
    found.push_back(component.Get());
  }
  for (int index = 0; index < ChildCount(); ++index) {
    // Only children are filtered: the object that the search starts from gives its components even
    // when it is inactive.
    if (search == Search::All || Child(index)._activeSelf) {
      Child(index).CollectComponents(search, found);
    }
  }
}

void GameObject::JoinTo(GameObject* parent, Scene& otherwise) {
  // `Detach` may remove the last pin that the tree holds on this object.
  const Pinned<GameObject> self(*this);
  Detach();
  if (parent != nullptr) {
    _parent = parent;
    // `_children` gives the order and `_ownedChildren` keeps the objects alive, so both must
    // change together.
    parent->_children.push_back(this);
    parent->_ownedChildren.push_back(self);
  } else {
    _rootOf = &otherwise;
    otherwise._roots.push_back(self);
  }
  Invalidate();
}

void GameObject::Detach() {
  const auto isSelf = [this](const Pinned<GameObject>& other) { return other.Get() == this; };
  if (auto* parent = static_cast<GameObject*>(std::exchange(_parent, nullptr))) {
    std::erase(parent->_children, this);
    std::erase_if(parent->_ownedChildren, isSelf);
  }
  if (Scene* scene = std::exchange(_rootOf, nullptr)) {
    std::erase_if(scene->_roots, isSelf);
  }
}

void GameObject::Settle(const Ref<GameObject>& oldParent, Keep keep) {
  if (!GetScene()) {
    return;
  }
  CallCreated([&](Component& component) { component.WhenParentChanged(keep == Keep::WorldPlace); });
  RefreshActivity();
  // The parent is read again here, because the hooks above may have moved the object once more.
  for (const Ref<GameObject>& parent : {oldParent, Parent()}) {
    if (parent) {
      parent->NotifyChildrenChanged();
    }
  }
}

void GameObject::NotifyChildrenChanged() {
  CallCreated([](Component& component) { component.WhenChildrenChanged(); });
}

void GameObject::CallCreated(const std::function<void(Component&)>& hook) {
  // Goes over a pinned copy, since a hook may add or remove components. The flags are checked
  // before each call, as an earlier hook may have destroyed a later component.
  for (const Pinned<Component>& component : std::vector(_components)) {
    if (component->_created && !component->_dying) {
      Guarded([&] { hook(*component); });
    }
  }
}

void GameObject::RefreshActivity() {
  if (GetScene()) {
    std::vector<Pinned<Component>> affected;
    // The whole tree is gathered before anything wakes, so no waking hook can change it during the
    // walk.
    SpreadActivity(affected);
    World::Wake(std::move(affected));
  }
}

void GameObject::SpreadActivity(std::vector<Pinned<Component>>& affected) {
  const bool wasActive = _active;
  // The parent's state must be up to date here, which is why the walk goes from the top down. An
  // object that is switched on below an inactive parent stays inactive.
  _active = !_dying && _activeSelf && (_parent == nullptr || Parent()->_active);
  for (const Pinned<Component>& component : _components) {
    if (wasActive && !_active) {
      component->StopAllRoutines();
    }
    // Components not yet created are taken even when activity stays the same, because
    // `WhenCreated` is also due on inactive objects.
    if (wasActive != _active || !component->_created) {
      affected.push_back(component);
    }
  }
  for (int index = 0; index < ChildCount(); ++index) {
    Child(index).SpreadActivity(affected);
  }
}

void GameObject::Doom(std::vector<Pinned<Component>>& doomed) {
  // The mark makes later calls of `SetParent` and `DestroyNow` on this object return without
  // effect.
  _dying = true;
  _active = false;
  doomed.insert(doomed.end(), _components.begin(), _components.end());
  for (int index = 0; index < ChildCount(); ++index) {
    Child(index).Doom(doomed);
  }
}

void GameObject::Die() {
  // Each child leaves this list in its own `Detach`, and each component leaves its list in
  // `Component::Die`, so both loops come to an end. Going from the back keeps the places of those
  // that remain.
  while (!_children.empty()) {
    Child(ChildCount() - 1).Die();
  }
  while (!_components.empty()) {
    _components.back()->Die();
  }
  // Comes before `Detach`, which drops the tree's hold on the object while this method is still
  // running.
  World::Current()._remains.emplace_back(*this);
  Detach();
  _dying = true;
  _active = false;
  SharedLifetime()->alive = false;
}

}  // namespace engine
