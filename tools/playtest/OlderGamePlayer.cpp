/*
 * Plays a drag-and-drop mini-game by asking RightMoves what would be right at the moment and
 * carrying it out by touch until the game is won. MakeMove picks one move, sometimes has
 * MakeMistakes try wrong places first, and counts it in the shared move counter. That counter also
 * decides which move is taken and when mistakes are due. Play watches both the time without a move
 * and the number of moves, so a stuck game ends in an exception.
 */
#include "playtest/OlderGamePlayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "minigames/older/frame/EndMission.h"
#include "minigames/older/frame/RightMoves.h"
#include "minigames/older/items/Dragging.h"

namespace {

constexpr float kLookSeconds = 0.25F;
constexpr float kPatienceSeconds = 15;
constexpr int kMostMoves = 100;
constexpr int kMovesPerMistake = 3;
constexpr int kCarryFrames = 24;
constexpr float kHoverSeconds = 0.1F;
constexpr float kFlyBackSeconds = 1;
constexpr float kMoveSeconds = 0.6F;
/// A place this far from the middle of a target is a wrong one.
constexpr float kClearOfTarget = 3;
/// From the item's place: up into the sky, where no game has a target.
constexpr Vec2 kStrayOffset(0.4F, 1.2F);

Vec2 OnScreen(Vec2 worldPoint) {
  return Camera::Main()->WorldToScreen(worldPoint);
}

}  // namespace

bool OlderGamePlayer::IsOnStage() {
  const Ref<EndMission> game = Game();
  // The object can be in the scene before the game has begun, so it must also be enabled.
  return game && game->IsEnabled();
}

void OlderGamePlayer::Play(const std::function<void()>& afterEachMove) {
  const Ref<EndMission> game = Game();
  float waited = 0;
  while (!game->IsWon()) {
    const bool moved = MakeMove();
    if (moved && afterEachMove) {
      afterEachMove();
    }
    // Only looks in a row without a move add up: at 0.25 s each, the 61st reaches 15.25 s and
    // throws.
    waited = moved ? 0 : waited + kLookSeconds;
    if (waited > kPatienceSeconds || _moves > kMostMoves) {
      throw std::runtime_error(fmt::format("The mini-game is stuck at a score of {}", game->Score));
    }
    _wait(kLookSeconds);
  }
}

bool OlderGamePlayer::MakeMove() {
  const std::vector<RightMove> moves = RightMoves(*Game());
  if (moves.empty()) {
    return false;
  }
  // The counter varies the choice among the moves on offer: with 4 of them, move 5 takes index 1.
  const RightMove& move = moves[_moves % moves.size()];
  if (!move.IsCarried()) {
    _input.Tap(OnScreen(GripOf(*move.item)));
  } else {
    // Moves 0, 3, 6 and so on try mistakes first, but only if they are carried; a tap at such a
    // number makes none.
    if (_moves % kMovesPerMistake == 0) {
      MakeMistakes(move);
    }
    Carry(*move.item, MiddleOf(*move.target));
  }
  ++_moves;
  // Gives the item time to arrive before the right moves are asked for again.
  _wait(kMoveSeconds);
  return true;
}

Ref<EndMission> OlderGamePlayer::Game() {
  return World::Find<EndMission>();
}

Ref<Collider> OlderGamePlayer::WrongTargetFor(const Dragging& item) {
  const Ref<Collider> own = item.Owner().Find<Collider>();
  for (const Ref<Collider>& other : Game()->Owner().FindAllInChildren<Collider>()) {
    // An item can have several targets, and a collider within 3 units of one of them counts as
    // right, even if it is another object.
    const bool isRight = std::ranges::any_of(item.Target, [&](const Ref<Collider>& target) {
      return glm::distance(MiddleOf(*target), MiddleOf(*other)) < kClearOfTarget;
    });
    // The collider must also be enabled and able to meet the item's own, or the drop would not put
    // the game to the test.
    if (!isRight && other->IsEnabled() && own->CanMeet(*other)) {
      return other;
    }
  }
  return nullptr;
}

void OlderGamePlayer::MakeMistakes(const RightMove& move) {
  const int score = Game()->Score;
  std::vector<Vec2> places{GripOf(*move.item) + kStrayOffset};
  // Without a wrong target, only the drop in an empty place is tried.
  if (const Ref<Collider> wrong = WrongTargetFor(*move.item)) {
    places.push_back(MiddleOf(*wrong));
  }
  for (const Vec2& place : places) {
    Carry(*move.item, place);
    _wait(kFlyBackSeconds);
    // The item must be ready again at its place, since the right carry that follows grips it
    // there.
    if (Game()->Score != score || !IsReady(*move.item)) {
      throw std::runtime_error(move.item->Owner().Name() + " did not come back from a wrong place");
    }
  }
}

void OlderGamePlayer::Carry(const Dragging& item, Vec2 worldPoint) {
  _input.Press(OnScreen(GripOf(item)));
  _input.Move(OnScreen(worldPoint), 0, kCarryFrames);
  _wait(kHoverSeconds);
  _input.Release();
}
