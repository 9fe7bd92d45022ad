/*
 * Works out the album's progress from two saved counts: the pieces earned and the pieces already
 * flown onto cards.
 */
#include "shell/album/Album.h"

#include <fmt/core.h>

#include <algorithm>

#include "services/progress/SaveProfil.h"

std::string Album::PieceAddress(int piece) {
  return fmt::format("Assets/Textures/Gifts/{0}.png", piece);
}

int Album::PiecesWaiting() {
  return SaveProfil::LoadCardStage() - SaveProfil::LoadCardAnim();
}

int Album::PiecesOn(int card) {
  // With 19 pieces flown, card 1 gives 19, cut to 8; card 3 gives 19 - 16 = 3; card 4 gives -5,
  // raised to 0.
  return std::clamp(SaveProfil::LoadCardAnim() - ((card - 1) * kPiecesPerCard), 0, kPiecesPerCard);
}

int Album::CardAfter(int pieces) {
  // A full card leads to the next: 7 pieces give card 1, and 8 give card 2. All 160 would give 21,
  // which is held at 20.
  return std::min((pieces / kPiecesPerCard) + 1, kCards);
}
