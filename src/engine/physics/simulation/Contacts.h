#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/physics/Collider.h"

namespace engine {

/// Remembers which pairs of colliders touch, and tells their objects what has changed. Pairs are
/// told in the order in which their colliders were switched on, all exits first.
class Contacts {
 public:
  struct Pair {
    Ref<Collider> first;
    Ref<Collider> second;
    bool isTrigger = false;
  };

  /// These two touch in the step that has just run, at however many points.
  void Note(Collider& a, Collider& b);

  /// Calls the hooks for all that was noted, and for what no longer was.
  void Announce();

  /// Tells those that touch a collider that it is going, while they can still look at it.
  void EndAllOf(const Collider& collider);

 private:
  using Serials = std::pair<std::uint64_t, std::uint64_t>;

  static bool AreStillOn(Serials serials, const Pair& pair);

  std::map<Serials, Pair> _noted;
  std::map<Serials, Pair> _touching;
};

}  // namespace engine
