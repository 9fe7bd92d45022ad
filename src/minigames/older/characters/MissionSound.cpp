/*
 * Turns skeleton events into sounds. `PlayEvent` receives the events, `SlotFor` maps an event's
 * name and text to a slot through one of two tables, and `Sound` fetches that slot from the list
 * set by content. Events without a slot are ignored.
 */
#include "minigames/older/characters/MissionSound.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

struct SoundSlot {
  std::string_view text;
  int index = 0;
};

// Slots count from 0, so these are the fourth and fifth sounds.
constexpr int kWaitSlot = 3;
constexpr int kWrongSlot = 4;

constexpr auto kVoices = std::to_array<SoundSlot>({
    {"appear", 0},         {"cat_appear", 0},    {"squirrel_appear", 0},
    {"rabbit_appear", 0},  {"eat", 1},           {"cat_eat", 1},
    {"hello", 2},          {"cat_hello", 2},     {"squirrel_hello", 2},
    {"rabbit_hello", 2},   {"right", 2},         {"cat_right", 2},
    {"squirrel_right", 2}, {"rabbit_right", 2},  {"wait", 3},
    {"cat_wait", 3},       {"squirrel_wait", 3}, {"rabbit_wait", 3},
    {"cat_out", 3},        {"squirrel_out", 3},  {"rabbit_out", 3},
    {"wrong", 4},          {"cat_wrong", 4},     {"squirrel_wrong", 4},
    {"rabbit_wrong", 4},
});

// Both tables point into the same `_sounds` list: "water" here and "wait" among the voices share
// slot 3.
constexpr auto kSounds = std::to_array<SoundSlot>({
    {"mix1", 0},
    {"fix1", 0},
    {"beans", 0},
    {"mix2", 1},
    {"grow", 1},
    {"fix2", 1},
    {"shovel", 2},
    {"fix3", 2},
    {"water", 3},
});

std::optional<int> LookUp(std::span<const SoundSlot> table, std::string_view text) {
  // The search compares whole texts, so an unlisted variant gives no slot.
  const auto found = std::ranges::find(table, text, &SoundSlot::text);
  return found != table.end() ? std::optional(found->index) : std::nullopt;
}

}  // namespace

void MissionSound::Describe(Schema<MissionSound>& schema) {
  schema.Field("Xmas", &MissionSound::Xmas);
  schema.Field("_sounds", &MissionSound::_sounds);
}

// One subscription for all tracks, so that no event is heard twice.
void MissionSound::WhenAwake() {
  Owner().Find<SkeletonAnimation>()->EventReached.Subscribe(this, &MissionSound::PlayEvent);
}

void MissionSound::PlayEvent(TrackEntry& /*entry*/, const SkeletonEvent& event) const {
  if (const std::optional<int> slot = SlotFor(event)) {
    SoundEventPlayer::PlayInterface(Sound(*slot));
  }
}

Ref<SoundEvent> MissionSound::Sound(int index) const {
  // `std::ssize` is signed, which keeps the comparison with an `int` index free of conversion.
  return index >= 0 && index < std::ssize(_sounds) ? _sounds[index] : nullptr;
}

std::optional<int> MissionSound::SlotFor(const SkeletonEvent& event) const {
  if (event.name == "voice") {
    const std::optional<int> slot = LookUp(kVoices, event.text);
    // "cat_wrong" gives slot 4 on an object tagged "Player" and slot 3 on others. An unknown text
    // stays empty, as an empty optional does not equal a number.
    return slot == kWrongSlot && !Owner().HasTag("Player") ? kWaitSlot : slot;
  }
  if (event.name == "sound") {
    return LookUp(kSounds, event.text);
  }
  // Reached by events with other names, where the text alone decides.
  if (event.text == "wrong") {
    return Xmas ? kWrongSlot : kWaitSlot;
  }
  return std::nullopt;
}
