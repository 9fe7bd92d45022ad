#pragma once

#include <optional>
#include <vector>

#include "engine/Scripting.h"
#include "engine/audio/SoundEvent.h"

namespace engine {
class TrackEntry;
}

namespace engine {
struct SkeletonEvent;
}

/// Gives a character its voice: plays a sound for each event that its skeleton reports.
class MissionSound : public Component {
 public:
  static void Describe(Schema<MissionSound>& schema);

  void PlayEvent(TrackEntry& entry, const SkeletonEvent& event) const;

  /// Empty for an index outside the slots.
  Ref<SoundEvent> Sound(int index) const;

  /// A "wrong" event that is neither a voice nor a sound takes the fifth slot, not the fourth.
  bool Xmas = false;

 protected:
  void WhenAwake() override;

 private:
  std::optional<int> SlotFor(const SkeletonEvent& event) const;

  std::vector<Ref<SoundEvent>> _sounds;
};
