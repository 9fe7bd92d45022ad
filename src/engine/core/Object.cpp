/*
 * Counts the holds on each object through the `Lifetime` record it shares with its handles. The
 * object is deleted when its last keeping hold goes, the record only when no handle of any kind is
 * left.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/LiveObjects.h"

namespace engine {

namespace {

std::atomic<int> liveObjects = 0;

}  // namespace

namespace detail {

namespace {

bool IsUnheld(const Lifetime& lifetime) {
  switch (lifetime.storage) {
    case Storage::Shared:
      return lifetime.references == 0 && lifetime.pins == 0;
    case Storage::Pinned:
      return lifetime.pins == 0;
    case Storage::External:
      return false;
  }
  return false;
}

}  // namespace

void Lifetime::Retain(Hold hold) {
  ++handles;
  references += hold == Hold::Reference ? 1 : 0;
  pins += hold == Hold::Pin ? 1 : 0;
}

void Lifetime::Release(Hold hold) {
  references -= hold == Hold::Reference ? 1 : 0;
  pins -= hold == Hold::Pin ? 1 : 0;
  if (hold != Hold::Weak && IsUnheld(*this)) {
    // Handles that the destructor makes and drops must not free the object again.
    storage = Storage::External;
    alive = false;
    delete object;
  }
  // The hold being released stays counted until here, so the object's own weak link, dropped
  // during `delete object`, cannot delete the record while this call still uses it.
  if (--handles == 0) {
    delete this;
  }
}

}  // namespace detail

Object::Object() : _lifetime(new detail::Lifetime{.object = this}) {
  ++liveObjects;
}

Object::~Object() {
  _lifetime.Get()->alive = false;
  _lifetime.Get()->object = nullptr;
  --liveObjects;
}

int LiveObjectCount() {
  return liveObjects;
}

}  // namespace engine
