#pragma once

/// What an item asks of the mini-game that it is in.
class IMiniGameRules {
 public:
  virtual ~IMiniGameRules() = default;

  /// A wrong item then has nowhere to fly back from.
  virtual bool IsPlayedByTapping() const = 0;
};
