/*
 * Counts the items as their flights land and starts the finale on the arrival that brings the
 * count to exactly `kItemCount`, not on later ones.
 */
#include "minigames/newer/rewards/PuzzleAnim.h"

#include "engine/content/Schema.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

void PuzzleAnim::Describe(Schema<PuzzleAnim>& schema) {
  schema.Base<FlightAnim>();
  schema.Field("_skeletons", &PuzzleAnim::_skeletons);
}

void PuzzleAnim::Land(Flight flight, int audio) {
  flight.OnArrival([this, audio] {
    PlayAudio(audio);
    OutAnim();
  });
}

void PuzzleAnim::OutAnim() {
  if (++_iteration == kItemCount) {
    Finale();
  }
}

}  // namespace Gameplay::Mission
