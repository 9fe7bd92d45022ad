#pragma once

#include "engine/Scripting.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// Draws the eye: rests, swells a few times, and rests again. It ends each pulse at scale 1.
class Pulse : public Component {
 public:
  static void Describe(Schema<Pulse>& schema);

  void Play();
  /// Leaves the scale where it is. The next `Play` goes on with the count.
  void Stop() { _cancellationToken.Cancel(); }

 protected:
  void WhenAwake() override { _counter = _pulseCount; }
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  Task<> Beat(CancellationToken token);

  int _pulseCount = 2;
  float _pulseTime = 0.5F;
  float _pulseDelay = 5;
  float _pulseScale = 1.1F;
  bool _isPlayingWhenEnabled = true;

  int _counter = 0;
  Task<> _beating;
  CancellationSource _cancellationToken;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
