#pragma once

#include <unordered_set>

#include "engine/Scripting.h"
#include "engine/content/Template.h"
#include "run/pickups/IPoolable.h"

namespace Kelvora::Trekko::Structure::Pool {

/// Hands out copies of a template by their component `T`, and keeps those that come back. The
/// copies belong to their scene.
template <class T>
class ObjectPool : public Object {
 public:
  /// Free items wait below `parent`.
  ObjectPool(Ref<Template> original, Ref<GameObject> parent)
      : _template(std::move(original)), _parent(std::move(parent)) {}

  Ref<T> Get(const Ref<GameObject>& parent) {
    Ref<T> item = TakeFree();
    if (!item) {
      item = CreateNew(parent);
    }
    GameObject& object = item->Owner();
    object.SetParent(parent);
    object.SetActive(true);
    if (const Ref<IPoolable> poolable = object.Find<IPoolable>()) {
      poolable->Spawn();
    }
    return item;
  }

  /// An item that is gone or already back is ignored.
  void Return(const Ref<T>& item) {
    if (item && _pooledItems.insert(item).second) {
      item->Owner().SetActive(false);
      item->Owner().SetParent(_parent);
      _pool.push_back(item);
    }
  }

  /// Forgets the free items, and destroys none.
  void Dispose() {
    _pool.clear();
    _pooledItems.clear();
  }

 private:
  Ref<T> TakeFree() {
    Ref<T> item;
    while (!item && !_pool.empty()) {
      item = _pool.back();
      _pool.pop_back();
      _pooledItems.erase(item);
    }
    return item;
  }

  Ref<T> CreateNew(const Ref<GameObject>& parent) {
    const Ref<GameObject> object = Instantiate(*_template, {.parent = parent});
    const Ref<T> item = object->Find<T>();
    if (const Ref<IPoolable> poolable = object->Find<IPoolable>()) {
      poolable->OnReturn.Subscribe(this, [this, item] { Return(item); });
    }
    return item;
  }

  std::vector<Ref<T>> _pool;
  std::unordered_set<Ref<T>> _pooledItems;
  Ref<Template> _template;
  Ref<GameObject> _parent;
};

}  // namespace Kelvora::Trekko::Structure::Pool

using Kelvora::Trekko::Structure::Pool::ObjectPool;
