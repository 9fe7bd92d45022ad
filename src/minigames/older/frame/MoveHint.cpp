/*
 * Turns the first right move of the game found among its parents into a drag to the target or, for
 * an item that is not carried, into a tap.
 */
#include "minigames/older/frame/MoveHint.h"

#include "minigames/older/frame/EndMission.h"
#include "minigames/older/frame/RightMoves.h"

std::optional<HandHint::Gesture> MoveHint::NextGesture() const {
  const Ref<EndMission> game = Owner().FindInParents<EndMission>();
  if (!game || !game->IsEnabled() || game->IsWon()) {
    return std::nullopt;
  }
  const std::vector<RightMove> moves = RightMoves(*game);
  if (moves.empty()) {
    return std::nullopt;
  }
  const RightMove& move = moves.front();
  Gesture gesture{.from = GripOf(*move.item)};
  if (move.IsCarried()) {
    gesture.to = MiddleOf(*move.target);
  }
  return gesture;
}
