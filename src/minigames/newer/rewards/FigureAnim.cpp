/*
 * Supplies rewards built around one skeleton with a flight into it and a reaction to play on
 * arrival.
 */
#include "minigames/newer/rewards/FigureAnim.h"

#include "engine/content/Schema.h"

namespace Gameplay::Mission {

void FigureAnim::Describe(Schema<FigureAnim>& schema) {
  schema.Base<FlightAnim>();
  schema.Field("_skeleton", &FigureAnim::_skeleton);
}

Flight FigureAnim::FlyIntoFigure(SpriteRenderer& item) const {
  return Fly(item).Into(*_skeleton);
}

void FigureAnim::React(int audio, int track, std::string_view animation) const {
  PlayAudio(audio);
  // The clip replaces what is on the given track only, so callers can layer reactions by choosing
  // different tracks.
  _skeleton->SetAnimation(track, animation, false);
}

}  // namespace Gameplay::Mission
