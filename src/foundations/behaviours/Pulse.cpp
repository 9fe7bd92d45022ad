/*
 * Scales the object up and back to 1 in one coroutine until its token is cancelled. Enabling may
 * start the loop and disabling cancels it, while `_counter` outlives each run, so a later start
 * carries on with the count.
 */
#include "foundations/behaviours/Pulse.h"

#include "engine/content/Schema.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

void Pulse::Describe(Schema<Pulse>& schema) {
  schema.Field("_pulseCount", &Pulse::_pulseCount);
  schema.Field("_pulseTime", &Pulse::_pulseTime);
  schema.Field("_pulseDelay", &Pulse::_pulseDelay);
  schema.Field("_pulseScale", &Pulse::_pulseScale);
  schema.Field("_isPlayingWhenEnabled", &Pulse::_isPlayingWhenEnabled);
  schema.Action("Play", &Pulse::Play);
  schema.Action("Stop", &Pulse::Stop);
}

void Pulse::WhenEnabled() {
  if (_isPlayingWhenEnabled) {
    Play();
  }
}

void Pulse::WhenDisabled() {
  Stop();
  Tweens::Kill(Owner());
}

void Pulse::Play() {
  if (_beating.IsDone() || _cancellationToken.IsCancelled()) {
    _beating = Beat(_cancellationToken.Renew());
  }
}

Task<> Pulse::Beat(CancellationToken token) {
  while (!token.IsCancelled()) {
    // `WhenAwake` sets the two equal, so the first run rests before it pulses: with 2 the order is
    // rest, pulse, pulse, rest.
    if (_counter == _pulseCount) {
      _counter = 0;
      co_await Delay(_pulseDelay, token);
    }
    ++_counter;
    co_await Tweens::Scale(Owner(), _pulseScale, _pulseTime).Eased(Ease::InOutSine).Done(token);
    co_await Tweens::Scale(Owner(), 1, _pulseTime).Eased(Ease::InOutSine).Done(token);
  }
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
