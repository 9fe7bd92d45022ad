/*
 * Plays the reward panel by finding its parts by path and tapping them once they accept a touch.
 * WatchBar tells whether there is a gift; only then may OpenGift follow, and WaitForButtons and
 * GoOn end the visit either way.
 */
#include "playtest/RewardPlayer.h"

#include "engine/content/Scenes.h"
#include "engine/core/World.h"
#include "engine/ui/widgets/Button.h"
#include "playtest/Hands.h"
#include "shell/reward/FinishPanel.h"

namespace {

constexpr const char* kBox = "GiftPlace/Gift/Box";
constexpr const char* kNext = "Next";
constexpr float kPiecesOnShowSeconds = 3.4F;

}  // namespace

bool RewardPlayer::WatchBar() {
  // The bar ends in one of two ways: a box to open, or the button that leads on.
  _hands.WaitFor("the coin bar", [] { return CanTap(kBox) || CanTap(kNext); });
  return CanTap(kBox);
}

void RewardPlayer::OpenGift() {
  _hands.Tap(Part(kBox));
  _hands.Wait(kPiecesOnShowSeconds);
}

void RewardPlayer::WaitForButtons() {
  _hands.WaitFor("the way on from the reward", [] { return CanTap(kNext); });
  _hands.Wait(1);
}

void RewardPlayer::GoOn() {
  _hands.Tap(Part(kNext));
  _hands.WaitFor("the level gallery", [] { return Scenes::ActiveName() == "Galary"; });
}

// Empty until the panel is there.
Ref<GameObject> RewardPlayer::Part(const std::string& path) {
  const Ref<FinishPanel> panel = World::Find<FinishPanel>();
  return panel ? panel->Owner().FindChild(path) : nullptr;
}

bool RewardPlayer::CanTap(const std::string& path) {
  const Ref<GameObject> part = Part(path);
  const Ref<Button> button = part ? part->Find<Button>() : nullptr;
  // A missing panel, part or button gives false, so a wait can begin before the panel exists.
  return button && part->IsActive() && button->IsInteractable() && Hands::CanTouch(*part);
}
