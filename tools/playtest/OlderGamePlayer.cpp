#include "playtest/OlderGamePlayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "minigames/older/frame/EndMission.h"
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
constexpr float kRestTolerance = 0.01F;
/// From the item's place: up into the sky, where no game has a target.
constexpr Vec2 kStrayOffset(0.4F, 1.2F);

Vec2 MiddleOf(const Collider& collider) {
  const std::vector<Vec2> points = collider.LocalOutline().points;
  if (points.empty()) {
    return collider.Owner().Position();
  }
  Vec2 sum;
  for (const Vec2& point : points) {
    sum += point;
  }
  return collider.Owner().ToWorld(sum / static_cast<float>(points.size()));
}

Vec2 GripOf(const Dragging& item) {
  return MiddleOf(*item.Owner().Find<Collider>());
}

Vec2 OnScreen(Vec2 worldPoint) {
  return Camera::Main()->WorldToScreen(worldPoint);
}

bool IsCarried(const Dragging& item) {
  return item.Owner().HasTag("Item");
}

bool IsReady(const Dragging& item) {
  const bool atRest =
      glm::distance(item.Owner().LocalPosition(), item.StartLocalPosition) < kRestTolerance;
  return item.IsActiveAndEnabled() && item.Switch && atRest &&
         Camera::Main()->View().Contains(GripOf(item));
}

}  // namespace

bool OlderGamePlayer::IsOnStage() {
  const Ref<EndMission> game = Game();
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
    waited = moved ? 0 : waited + kLookSeconds;
    if (waited > kPatienceSeconds || _moves > kMostMoves) {
      throw std::runtime_error(fmt::format("The mini-game is stuck at a score of {}", game->Score));
    }
    _wait(kLookSeconds);
  }
}

bool OlderGamePlayer::MakeMove() {
  const std::vector<Move> moves = PossibleMoves();
  if (moves.empty()) {
    return false;
  }
  const Move& move = moves[_moves % moves.size()];
  if (!IsCarried(*move.item)) {
    _input.Tap(OnScreen(GripOf(*move.item)));
  } else {
    if (_moves % kMovesPerMistake == 0) {
      MakeMistakes(move);
    }
    Carry(*move.item, MiddleOf(*move.target));
  }
  ++_moves;
  _wait(kMoveSeconds);
  return true;
}

Ref<EndMission> OlderGamePlayer::Game() {
  return World::Find<EndMission>();
}

std::vector<OlderGamePlayer::Move> OlderGamePlayer::PossibleMoves() {
  std::vector<Move> moves;
  for (const Ref<Dragging>& item : Game()->Owner().FindAllInChildren<Dragging>()) {
    if (!IsReady(*item) || item->Target.empty() || !item->Target.front()->IsActiveAndEnabled()) {
      continue;
    }
    // A target that is itself part of an item is a tool, and has to come to this one.
    const Ref<Dragging> tool = item->Target.front()->Owner().FindInParents<Dragging>();
    if (!tool) {
      moves.push_back({item, item->Target.front()});
    } else if (IsReady(*tool)) {
      moves.push_back({tool, item->Owner().Find<Collider>()});
    }
  }
  return moves;
}

Ref<Collider> OlderGamePlayer::WrongTargetFor(const Dragging& item) {
  const Ref<Collider> own = item.Owner().Find<Collider>();
  for (const Ref<Collider>& other : Game()->Owner().FindAllInChildren<Collider>()) {
    const bool isRight = std::ranges::any_of(item.Target, [&](const Ref<Collider>& target) {
      return glm::distance(MiddleOf(*target), MiddleOf(*other)) < kClearOfTarget;
    });
    if (!isRight && other->IsEnabled() && own->CanMeet(*other)) {
      return other;
    }
  }
  return nullptr;
}

void OlderGamePlayer::MakeMistakes(const Move& move) {
  const int score = Game()->Score;
  std::vector<Vec2> places{GripOf(*move.item) + kStrayOffset};
  if (const Ref<Collider> wrong = WrongTargetFor(*move.item)) {
    places.push_back(MiddleOf(*wrong));
  }
  for (const Vec2& place : places) {
    Carry(*move.item, place);
    _wait(kFlyBackSeconds);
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
