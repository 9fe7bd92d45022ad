#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace platform {

/// The last step of the mix, which keeps its peaks under a ceiling. While the sum is under it, the
/// sounds pass as they are. Before a peak that would go over, the whole mix is turned down, in a
/// few milliseconds and only as far as that peak needs; it stays down while loud sounds follow one
/// another, and comes back up slowly. So music under a run of loud sounds neither clips nor pumps.
class Limiter {
 public:
  /// The loudest a sample may be, as a share of full scale: 2 dB under it, which leaves room for
  /// what a loudspeaker makes of the wave between two samples.
  static constexpr float kCeiling = 0.794F;
  /// How long a sound takes to come out, in frames: the time that the mix takes to turn down.
  static constexpr std::size_t kDelayFrames = 220;

  /// `fullScale` is the loudest sample that the output can hold.
  explicit Limiter(float fullScale);

  /// Limits stereo frames in place. What comes out is what came in `kDelayFrames` earlier.
  void Process(std::span<float> frames);

 private:
  /// The gain that keeps this frame under the ceiling.
  float GainFor(float left, float right) const;
  /// Takes the newest frame's gain, and gives the lowest over the last `kDelayFrames` frames.
  float LowestAhead(float gain);
  /// Follows the lowest gain down at once, and back up after a hold, at the release's pace.
  float Held(float lowest);
  /// Averages the last `kDelayFrames` held gains, so that each change takes that long.
  float Smoothed(float held);

  struct Dip {
    std::size_t frame;
    float gain;
  };

  float _ceiling;
  std::size_t _frame = 0;
  /// The frames on their way through, two values a frame.
  std::vector<float> _delay;
  /// Rising gains with the frames they came with; the first is the lowest in sight.
  std::vector<Dip> _dips;
  std::size_t _firstDip = 0;
  std::size_t _dipCount = 0;
  float _held = 1;
  std::size_t _holdLeft = 0;
  std::vector<float> _recentHeld;
  double _heldSum = kDelayFrames;
};

}  // namespace platform
