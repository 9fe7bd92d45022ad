/*
 * Shows the pieces of one large card and tells where each belongs.
 */
#include "shell/album/AtlasBigCard.h"

#include <fmt/core.h>

#include "engine/content/Schema.h"

void AtlasBigCard::Describe(Schema<AtlasBigCard>& schema) {
  schema.Field("_spriteStage", &AtlasBigCard::_spriteStage);
}

void AtlasBigCard::Open(int pieces) const {
  // Slot 0 holds the base picture, so pieces start at 1, and a count of 0 shows none. A number
  // above 8 throws.
  for (int piece = 1; piece <= pieces; ++piece) {
    _spriteStage.at(piece).Enable();
  }
}

void AtlasBigCard::OpenAnim(int piece) const {
  _spriteStage.at(piece).EnableAnim(*this);
}

Vec3 AtlasBigCard::PlaceOf(int piece) const {
  // The card's template must name its children this way, such as Place3/Shadow for the third
  // piece.
  return Owner().FindChild(fmt::format("Place{}/Shadow", piece))->Position();
}
