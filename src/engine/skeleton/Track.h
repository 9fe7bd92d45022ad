#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/skeleton/TrackEntry.h"

namespace engine {

/// Something that happened to an entry. Listeners hear of it once all tracks are in order again,
/// because they often start other animations.
struct TrackNotice {
  enum class Kind : std::uint8_t { Event, Completed, Ended };

  Kind kind = Kind::Event;
  Ref<TrackEntry> entry;
  const SkeletonEvent* event = nullptr;
};

/// One layer of a skeleton's animation: what plays, what still fades out and what waits.
class Track {
 public:
  using Notices = std::vector<TrackNotice>;

  /// Empty before anything has played.
  Ref<TrackEntry> Current() const { return _playing.empty() ? nullptr : _playing.back(); }

  void Play(const Ref<TrackEntry>& entry, Notices& notices);
  void Queue(const Ref<TrackEntry>& entry, float delay);
  void Advance(float seconds, Notices& notices);

  /// Lays the track over the pose of those below it.
  void Apply(Pose& pose) const;

 private:
  void Begin(const Ref<TrackEntry>& entry, Notices& notices);
  void Run(float seconds, Notices& notices);
  void RunToCompletion(float seconds, Notices& notices);
  float TimeUntilNext() const;
  static void Report(TrackEntry& entry, float seconds, Notices& notices);

  std::vector<Ref<TrackEntry>> _playing;  ///< The last is current; the others fade out.
  std::deque<Ref<TrackEntry>> _waiting;
};

}  // namespace engine
