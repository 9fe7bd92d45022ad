/*
 * Plays a mini-game by asking the running Mission which item it wants and then touching the
 * screen. Each round waits for a wanted item, tries mistakes that must change nothing, makes the
 * right pick and waits for the iteration count to rise. An item that has a target is dragged, and
 * one without is tapped. Every wait goes through the caller's function, which is what makes the
 * game advance.
 */
#include "playtest/NewerGamePlayer.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/graphics/Camera.h"
#include "minigames/newer/frame/Item.h"
#include "minigames/newer/frame/Mission.h"
#include "minigames/newer/frame/Target.h"

namespace {

using Gameplay::Mission::Mission;
using Gameplay::Mission::Target;

constexpr float kLookSeconds = 0.25F;
constexpr int kMostLooks = 60;
constexpr int kCarryFrames = 24;
constexpr float kHoverSeconds = 0.1F;
/// Enough for an item to land, or to shake and fly back.
constexpr float kSettleSeconds = 1.2F;
/// From the item's place: towards the top left, where no game has a target.
constexpr Vec2 kStrayOffset(-0.8F, 1);

Mission& Game() {
  return **Mission::Instance;
}

}  // namespace

bool NewerGamePlayer::IsOnStage() {
  return static_cast<bool>(Mission::Instance);
}

void NewerGamePlayer::Play(const std::function<void()>& afterEachPick) {
  while (!Game().IsComplete()) {
    // The game may have no wanted item for a while between rounds, so the loop waits before it
    // reads one.
    WaitUntil([] { return static_cast<bool>(Game().WantedItem()); }, "an item to pick");
    const Ref<Item> wanted = Game().WantedItem();
    const int iteration = Game().Iteration();
    _wait(kSettleSeconds);
    MakeMistakes(*wanted);
    // A mistake that scored would raise the iteration or change the wanted item, and either one
    // ends the play here.
    if (Game().Iteration() != iteration || Game().WantedItem() != wanted) {
      throw std::runtime_error("The mini-game took a mistake for a right pick");
    }
    Pick(*wanted);
    // This runs once the finger is up, before the game is known to have counted the pick.
    if (afterEachPick) {
      afterEachPick();
    }
    WaitUntil([iteration] { return Game().Iteration() > iteration; }, "a right pick to count");
  }
}

void NewerGamePlayer::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
  for (int looks = 0; !condition(); ++looks) {
    // With 60 looks of 0.25 s each, a condition gets about 15 s.
    if (looks == kMostLooks) {
      throw std::runtime_error(fmt::format("The mini-game is stuck, waiting for {}", what));
    }
    _wait(kLookSeconds);
  }
}

void NewerGamePlayer::MakeMistakes(const Item& wanted) {
  const bool isDragged = static_cast<bool>(Game().TargetOf(wanted));
  if (isDragged) {
    Carry(wanted, Vec2(wanted.Owner().Position()) + kStrayOffset);
    _wait(kSettleSeconds);
  }
  for (const Ref<Item>& other : Game().TouchableItems()) {
    if (other == &wanted) {
      continue;
    }
    if (isDragged) {
      // For a dragged item the mistake is the right item on another item's target, not the wrong
      // item on its own.
      Carry(wanted, Game().TargetOf(*other)->Owner().Position());
    } else {
      _input.Tap(other);
    }
    _wait(kSettleSeconds);
    // One wrong item is enough for each pick.
    return;
  }
}

void NewerGamePlayer::Pick(const Item& wanted) {
  if (const Ref<Target> target = Game().TargetOf(wanted)) {
    Carry(wanted, target->Owner().Position());
  } else {
    _input.Tap(wanted);
  }
}

void NewerGamePlayer::Carry(const Item& item, Vec2 worldPoint) {
  _input.Press(item);
  _input.Move(Camera::Main()->WorldToScreen(worldPoint), 0, kCarryFrames);
  _wait(kHoverSeconds);
  _input.Release();
}
