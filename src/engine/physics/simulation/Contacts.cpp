/*
 * Turns the pairs that touch in a step into enter, stay and exit hooks. `Note` gathers them in
 * `_noted`, and `Announce` compares that with `_touching`, the pairs already told of. Hooks run
 * game code that can come back into this class, so no loop that calls them walks a live map.
 */
#include "engine/physics/simulation/Contacts.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// The one way into the components' contact hooks.
class ContactHooks {
 public:
  struct Hooks {
    void (Component::*trigger)(Collider&);
    void (Component::*collision)(const Collision&);
  };

  static constexpr Hooks kEnter{&Component::WhenTriggerEntered, &Component::WhenCollisionEntered};
  static constexpr Hooks kStay{&Component::WhenTriggerStayed, &Component::WhenCollisionStayed};
  static constexpr Hooks kExit{&Component::WhenTriggerExited, &Component::WhenCollisionExited};

  static void TellBoth(const Hooks& hooks, const Contacts::Pair& pair) {
    TellFirst(hooks, pair);
    TellFirst(hooks, {pair.second, pair.first, pair.isTrigger});
  }

  static void TellFirst(const Hooks& hooks, const Contacts::Pair& pair) {
    // Any hook may add components, or destroy either side at once.
    for (int index = 0; pair.first && pair.second && index < pair.first->Owner().ComponentCount();
         ++index) {
      Component& component = pair.first->Owner().ComponentAt(index);
      Guarded([&] {
        if (pair.isTrigger) {
          (component.*hooks.trigger)(*pair.second);
        } else {
          (component.*hooks.collision)({*pair.first, *pair.second});
        }
      });
    }
  }
};

void Contacts::Note(Collider& a, Collider& b) {
  // The lower serial goes first: (7, 3) and (3, 7) both become the key (3, 7), so a pair noted
  // from both sides is kept once.
  if (a._serial > b._serial) {
    Note(b, a);
    return;
  }
  _noted.try_emplace({a._serial, b._serial}, Pair{a, b, a.IsTrigger() || b.IsTrigger()});
}

void Contacts::Announce() {
  const std::map<Serials, Pair> noted = std::exchange(_noted, {});
  // Walks a copy, since a hook may lead to `EndAllOf`. The erase then shows whether the pair is
  // still there, so no exit is told twice.
  for (const auto& [serials, pair] : std::map(_touching)) {
    if (!noted.contains(serials) && _touching.erase(serials) > 0) {
      ContactHooks::TellBoth(ContactHooks::kExit, pair);
    }
  }
  for (const auto& [serials, pair] : noted) {
    if (AreStillOn(serials, pair)) {
      const bool isNew = _touching.try_emplace(serials, pair).second;
      ContactHooks::TellBoth(isNew ? ContactHooks::kEnter : ContactHooks::kStay, pair);
    }
  }
}

void Contacts::EndAllOf(const Collider& collider) {
  std::vector<Pair> ended;
  std::erase_if(_touching, [&](const auto& entry) {
    const Pair& pair = entry.second;
    if (pair.first == &collider) {
      // Turned round so that the other collider comes first, as only that side is told.
      ended.push_back({pair.second, pair.first, pair.isTrigger});
    } else if (pair.second == &collider) {
      ended.push_back(pair);
    }
    return pair.first == &collider || pair.second == &collider;
  });
  for (const Pair& pair : ended) {
    if (pair.first && pair.first->IsActiveAndEnabled()) {
      ContactHooks::TellFirst(ContactHooks::kExit, pair);
    }
  }
}

bool Contacts::AreStillOn(Serials serials, const Pair& pair) {
  // An earlier hook may have destroyed a side. One that was added to the simulation again has a
  // new serial, and its old pair is passed over.
  return pair.first && pair.second && serials == Serials(pair.first->_serial, pair.second->_serial);
}

}  // namespace engine
