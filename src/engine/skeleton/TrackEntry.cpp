/*
 * Turns an entry's elapsed time into the moment of the animation to show and the weight of its
 * fade-in.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Maths.h"

namespace engine {

// An animation without length never loops, which keeps zero out of `fmod` and of the divisions in
// `Track`.
TrackEntry::TrackEntry(std::shared_ptr<const PoseAnimation> animation, bool loops)
    : _animation(std::move(animation)), _loops(loops && _animation->duration > 0) {}

void TrackEntry::Apply(Pose& pose) const {
  _animation->Apply(_loops ? std::fmod(_elapsed, Duration()) : std::min(_elapsed, Duration()),
                    pose);
}

float TrackEntry::MixWeight() const {
  return _animation->mix > 0 ? Clamp01(_elapsed / _animation->mix) : 1;
}

}  // namespace engine
