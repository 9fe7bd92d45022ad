/*
 * Dresses one gallery tile each time it is enabled. The back and the clothespin are picked at
 * random, locked or not. A tile that has been reached is then unlocked and shows its progress and
 * pieces. All of this goes by the pieces that have flown, so those still waiting do not show yet.
 */
#include "shell/album/AtlasCard.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "services/progress/SaveProfil.h"

void AtlasCard::Describe(Schema<AtlasCard>& schema) {
  schema.Field("_backObject", &AtlasCard::_backObject);
  schema.Field("_clothespinObject", &AtlasCard::_clothespinObject);
  schema.Field("_backs", &AtlasCard::_backs);
  schema.Field("_clothespins", &AtlasCard::_clothespins);
  schema.Field("_cardId", &AtlasCard::_cardId);
  schema.Field("_spriteStage", &AtlasCard::_spriteStage);
  schema.Field("_value", &AtlasCard::_value);
  schema.Field("_progress", &AtlasCard::_progress);
  schema.Field("_lock", &AtlasCard::_lock);
  schema.Field("_progressBar", &AtlasCard::_progressBar);
  schema.Field("_complete", &AtlasCard::_complete);
  schema.Field("_nuarContent", &AtlasCard::_nuarContent);
}

void AtlasCard::WhenEnabled() {
  PickPictures();
  // With 16 pieces flown the limit is card 3, so card 4 returns here and keeps the locked look
  // that content gave it. Nothing below locks a tile again.
  if (_cardId > Album::CardAfter(SaveProfil::LoadCardAnim())) {
    return;
  }
  Unlock();
  const int pieces = Album::PiecesOn(_cardId);
  ShowProgress(pieces);
  for (int piece = 1; piece <= pieces; ++piece) {
    _spriteStage.at(piece).Enable();
  }
}

void AtlasCard::PickPictures() const {
  _backObject->SetSprite(Random::Shared().Pick(_backs));
  _clothespinObject->SetSprite(Random::Shared().Pick(_clothespins));
  // Follows the choice of sprite, since the native size is that of the picture now set.
  _clothespinObject->SetNativeSize();
}

void AtlasCard::Unlock() const {
  _lock->SetActive(false);
  _nuarContent->SetEnabled(false);
  _backObject->Owner().Find<Button>()->SetInteractable(true);
}

void AtlasCard::ShowProgress(int pieces) const {
  const bool complete = pieces == Album::kPiecesPerCard;
  _progressBar->SetActive(!complete);
  // A full card hides the bar and returns, so the fill and the text keep their old values unseen.
  if (complete) {
    _complete->SetColor(Color::White());
    return;
  }
  _value->SetFillAmount(static_cast<float>(pieces) / Album::kPiecesPerCard);
  // Multiplying first keeps the whole-number division useful: 3 pieces give 300 / 8 = 37, while 3
  // / 8 would give 0. The bar's fill is exact, at 0.375.
  _progress->SetText(fmt::format("{0}%", 100 * pieces / Album::kPiecesPerCard));
}
