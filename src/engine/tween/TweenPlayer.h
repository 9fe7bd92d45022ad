#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Timeline.h"

namespace engine {

/// Moves the app's tweens on, once a frame and in the order of their making.
class TweenPlayer : public Object {
 public:
  using Line = std::shared_ptr<detail::Timeline>;

  TweenPlayer();

  void Add(Line timeline);

  /// Those that play on their own, outside any sequence.
  std::vector<Line> Targeting(const WeakOwner& target) const;
  int Count() const { return static_cast<int>(_timelines.size()); }

  /// Ends the timeline when that takes it to its end, or when it fails on the way.
  static void MoveTo(const Line& timeline, double seconds);
  static void Complete(const Line& timeline);

 private:
  void Advance();

  std::vector<Line> _timelines;
};

}  // namespace engine
