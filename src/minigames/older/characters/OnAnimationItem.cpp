/*
 * Shows or hides parts of a figure in two ways: by the alpha of its skeleton slots for clothes,
 * and by animations on a track per part for robots and ships. Tables of names translate what
 * content passes in into part numbers, from which slot names, animation names and tracks are
 * formed. Enabling the component puts the configured figure into its starting state, and the
 * actions then reveal parts. Slot groups and ship parts change after a configured delay, robot
 * parts at once.
 */
#include "minigames/older/characters/OnAnimationItem.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

/// The slots "item<group>_1" to "item<group>_<count>" make up one thing to wear.
struct SlotGroup {
  std::string_view name;
  int group = 0;
  int count = 0;
};

// A name stands for a run of slots: "bant" covers "item2_1" to "item2_3". Groups can overlap, as
// "R_sapog" covers the first two of the same slots.
constexpr auto kSlotGroups = std::to_array<SlotGroup>({
    {"Layer_26", 1, 3},
    {"sani", 1, 3},
    {"cilinder", 1, 1},
    {"bant", 2, 3},
    {"R_sapog", 2, 2},
    {"trost", 3, 3},
    {"eye", 3, 18},
    {"fonar", 3, 1},
});
// Indexed by group less one. A person's slots have another pattern, "item_2_7" and not "item2_7".
constexpr std::array kPersonSlotCounts{1, 7, 3};

constexpr int kPartCount = 3;
using Names = std::array<std::string_view, kPartCount>;

// Position matters in these lists. `kGnomeItems` runs parallel to `kGnomeGroups`, and in the robot
// and ship lists the position gives the number in the animation names.
constexpr Names kSnowmanGroups{"sani", "bant", "eye"};
constexpr Names kGnomeGroups{"Layer_26", "R_sapog", "fonar"};
constexpr Names kGnomeItems{"hat", "boot", "lamp"};
constexpr Names kClownGroups{"cilinder", "trost", "bant"};
constexpr Names kRobotParts{"hand", "meh", "item3"};
constexpr Names kShipParts{"sun", "yak", "sht"};

/// Counted from 1.
std::optional<int> NumberOf(const Names& names, std::string_view name) {
  // A missing name makes the search stop at the end, which gives index 3 and so no number.
  const auto index = static_cast<int>(std::ranges::find(names, name) - names.begin());
  return index < kPartCount ? std::optional(index + 1) : std::nullopt;
}

/// Each part has a track to itself, above those of the whole figure.
int TrackOfPart(int number) {
  // Part 1 plays on track 2 and part 3 on track 4, which leaves tracks 0 and 1 to the figure.
  return number + 1;
}

}  // namespace

void OnAnimationItem::Describe(Schema<OnAnimationItem>& schema) {
  schema.Field("_skeletonAnimation", &OnAnimationItem::_skeletonAnimation);
  schema.Field("_item", &OnAnimationItem::_item);
  schema.Field("_group", &OnAnimationItem::_group);
  schema.Field("_person", &OnAnimationItem::_person);
  schema.Field("_noIdle", &OnAnimationItem::_noIdle);
  schema.Field("_robot", &OnAnimationItem::_robot);
  schema.Field("_snow", &OnAnimationItem::_snow);
  schema.Field("_gnom", &OnAnimationItem::_gnom);
  schema.Field("_joker", &OnAnimationItem::_joker);
  schema.Field("_timeWait", &OnAnimationItem::_timeWait);
  schema.Field("_timeAnim", &OnAnimationItem::_timeAnim);
  schema.Field("_sound1", &OnAnimationItem::_sound1);
  schema.Field("_sound2", &OnAnimationItem::_sound2);
  schema.Field("_sound3", &OnAnimationItem::_sound3);
  schema.Action("Disable", &OnAnimationItem::Disable);
  schema.Action("Enable", &OnAnimationItem::Enable);
  schema.Action("AnimationObj", &OnAnimationItem::AnimationObj);
  schema.Action("SnowItme", &OnAnimationItem::SnowItme);
  schema.Action("OffRobotAnimation", &OnAnimationItem::OffRobotAnimation);
  schema.Action("EnableShipObj", &OnAnimationItem::EnableShipObj);
  // `OnRobotAnimation` is overloaded, so the template arguments here and the cast below pick the
  // function meant.
  schema.Action<void, OnAnimationItem, const std::string&>("OnRobotAnimation",
                                                           &OnAnimationItem::OnRobotAnimation);
  schema.Action("OnWholeRobotAnimation",
                static_cast<void (OnAnimationItem::*)()>(&OnAnimationItem::OnRobotAnimation));
}

void OnAnimationItem::WhenEnabled() {
  if (_robot) {
    OffRobotAnimation();
  }
  if (_person) {
    SnowItme(false);
  }
  if (_item == "ship") {
    for (int part = 1; part <= kPartCount; ++part) {
      // Puts the ship's parts into their "out" animations, on the tracks where `EnableShipObj`
      // later plays "appear".
      _skeletonAnimation->SetAnimation(TrackOfPart(part), fmt::format("item_{}_out", part), false);
    }
  }
}

void OnAnimationItem::Disable() {
  // The flags are tested one by one, so a figure with two of them set loses both sets of clothes.
  // Hiding takes effect after `_timeWait`.
  for (const auto& [applies, groups] :
       {std::pair(_snow, kSnowmanGroups), std::pair(_gnom, kGnomeGroups),
        std::pair(_joker, kClownGroups)}) {
    if (applies) {
      for (const std::string_view group : groups) {
        SetSlotVisibility(std::string(group), false);
      }
    }
  }
}

void OnAnimationItem::Enable(const std::string& item) {
  if (const std::optional<int> number = NumberOf(kGnomeItems, item); number && _gnom) {
    // "boot" is number 2, which selects "R_sapog" and so shows "item2_1" and "item2_2".
    SetSlotVisibility(std::string(kGnomeGroups.at(*number - 1)), true);
  }
}

void OnAnimationItem::AnimationObj(const std::string& name) {
  if (_person) {
    // A person changes at once, while the slot groups below wait for `_timeWait`.
    SnowItme(true);
  } else {
    SetSlotVisibility(name, true);
  }
}

void OnAnimationItem::SnowItme(bool visible) {
  // The range check also keeps the table access below from throwing.
  if (_item != "item" || _group < 1 || _group > kPartCount) {
    return;
  }
  for (int slot = 1; slot <= kPersonSlotCounts.at(_group - 1); ++slot) {
    _skeletonAnimation->SetSlotAlpha(fmt::format("item_{}_{}", _group, slot), visible ? 1 : 0);
  }
}

void OnAnimationItem::OffRobotAnimation() {
  if (_person) {
    // A person hides as a whole on track 0, so its idle goes to track 1. Figures with parts hide
    // these on tracks 2 to 4 and idle on track 0.
    _skeletonAnimation->SetAnimation(0, "hide", false);
    if (!_noIdle) {
      _skeletonAnimation->SetAnimation(1, "idle", true);
    }
    return;
  }
  for (int part = 1; part <= kPartCount; ++part) {
    _skeletonAnimation->SetAnimation(TrackOfPart(part), fmt::format("hide_{}", part), false);
  }
  _skeletonAnimation->SetAnimation(0, "idle", true);
}

void OnAnimationItem::OnRobotAnimation(const std::string& part) {
  if (_person) {
    _skeletonAnimation->SetAnimation(0, "show", false);
  } else if (const std::optional<int> number = NumberOf(kRobotParts, part)) {
    // "meh" is number 2: it plays "show_2" on track 3, with `_sound2`. An unknown part does
    // nothing.
    _skeletonAnimation->SetAnimation(TrackOfPart(*number), fmt::format("show_{}", *number), false);
    SoundEventPlayer::PlayInterface(std::array{_sound1, _sound2, _sound3}.at(*number - 1));
  }
}

void OnAnimationItem::OnRobotAnimation() {
  // Follows the track layout of a person: the figure on track 0, its idle on track 1.
  _skeletonAnimation->SetAnimation(0, "show", false);
  _skeletonAnimation->SetAnimation(1, "idle", true);
}

void OnAnimationItem::EnableShipObj(const std::string& part) {
  if (const std::optional<int> number = NumberOf(kShipParts, part)) {
    // "yak" is number 2 and plays "item_2_appear" on track 3, replacing the "item_2_out" set there
    // on enabling.
    PlayAnim(TrackOfPart(*number), fmt::format("item_{}_appear", *number));
  }
}

// The name is held by value, because callers pass temporary strings that are gone before the wait
// ends.
Routine OnAnimationItem::SetSlotVisibility(std::string name, bool visible) {
  co_await Delay(_timeWait);
  const auto* const found = std::ranges::find(kSlotGroups, name, &SlotGroup::name);
  // Only the "item" kind has slot groups, and an unknown name ends the routine without a change.
  if (_item != "item" || found == kSlotGroups.end()) {
    co_return;
  }
  for (int slot = 1; slot <= found->count; ++slot) {
    _skeletonAnimation->SetSlotAlpha(fmt::format("item{}_{}", found->group, slot), visible ? 1 : 0);
  }
}

// Takes its name by value for the same reason: the formatted string of `EnableShipObj` does not
// outlive the call.
Routine OnAnimationItem::PlayAnim(int track, std::string name) {
  co_await Delay(_timeAnim);
  Owner().Find<SkeletonAnimation>()->SetAnimation(track, name, false);
}
