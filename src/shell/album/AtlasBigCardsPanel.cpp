/*
 * Shows one large card at a time and slides to its neighbours. Open creates the card at the stored
 * start position and keeps the one before it until the slide ends. OpenNext sets that position,
 * opens the neighbour and starts the slide, and EndSlide clears the covered card away. Arriving
 * pieces come in through SetItem, which moves on by itself when a card is full.
 */
#include "shell/album/AtlasBigCardsPanel.h"

#include "analytics/reporters/SceneAnalyticsService.h"
#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "services/progress/SaveProfil.h"
#include "shell/album/Album.h"
#include "shell/album/AtlasBigCard.h"

namespace {

constexpr int StagesForBigCard = Album::kPiecesPerCard;
/// A card that is completed with more pieces than this in the album is the last one.
constexpr int MaxCardElementsCount = 156;
constexpr float OpeningPosX = 850;
constexpr float kCardY = 6;
constexpr float kSlideSeconds = 1;
/// How long a completed card stays before the next one comes.
constexpr float kAdmireSeconds = 1.5F;
constexpr float kRestingButtonAlpha = 0.3F;

void Remove(const Ref<AtlasBigCard>& card) {
  if (card) {
    card->Owner().Destroy();
  }
}

}  // namespace

void AtlasBigCardsPanel::Describe(Schema<AtlasBigCardsPanel>& schema) {
  schema.Field("_smallCardsPanel", &AtlasBigCardsPanel::_smallCardsPanel);
  schema.Field("_parent", &AtlasBigCardsPanel::_parent);
  schema.Field("_buttons", &AtlasBigCardsPanel::_buttons);
  schema.Action("Open", &AtlasBigCardsPanel::Open);
  schema.Action("OpenNext", &AtlasBigCardsPanel::OpenNext);
}

void AtlasBigCardsPanel::Open(int id) {
  SceneAnalyticsService::Instance()->SwitchToVirtualScene(Album::s_postcardPreview);
  Owner().SetActive(true);
  _smallCardsPanel->SetActive(false);

  // Counts the pieces earned, not those flown: 35 earned make 35 / 8 + 1 = 5 cards reachable.
  // Number 6 then opens card 1, and 0 opens card 5.
  _cards = Album::CardAfter(SaveProfil::LoadCardStage());
  if (id > _cards) {
    id = 1;
  } else if (id <= 0) {
    id = _cards;
  }
  _oldIdCard = id;
  // Two fingers can open two cards in one frame.
  Remove(_oldContent);
  // The card shown so far stays visible under the new one until EndSlide removes it.
  _oldContent = _content;

  const Ref<Template> original = Assets::Load<Template>(fmt::format("Atlas/Card_{0}", id));
  const Ref<GameObject> card = Instantiate(*original, {.parent = _parent});
  card->SetLocalPosition(Vec3(_posX, kCardY, 0));
  _content = card->Find<AtlasBigCard>();
  _content->Open(Album::PiecesOn(id));
}

void AtlasBigCardsPanel::OpenWithVerification(int id) {
  // With 12 pieces earned and 10 flown, card 2 opens whichever was asked for, because the eleventh
  // piece belongs there.
  Open(Album::PiecesWaiting() > 0 ? Album::CardAfter(SaveProfil::LoadCardAnim()) : id);
}

void AtlasBigCardsPanel::OpenNext(bool left) {
  // Must be set before Open, which places the new card there. The left neighbour comes in from the
  // left.
  _posX = left ? -OpeningPosX : OpeningPosX;
  Open(left ? _oldIdCard - 1 : _oldIdCard + 1);
  SetButtons(false);
  _slide = Tweens::LocalMove(_content->Owner(), Vec3(0, kCardY, 0), kSlideSeconds)
               .Eased(Ease::InOutCubic)
               .Delayed(_time)
               .OwnedBy(this)
               .OnComplete([this] { EndSlide(); });
  // The delay serves one slide only. The next one, begun by a button, starts at once.
  _time = 0;
}

void AtlasBigCardsPanel::EndSlide() {
  Remove(_oldContent);
  // While pieces are still waiting the buttons stay off, so nobody can leave the card on which
  // they are to land.
  SetButtons(Album::PiecesWaiting() == 0);
}

Vec3 AtlasBigCardsPanel::PlaceOf(int stage) const {
  return _content->PlaceOf(stage);
}

void AtlasBigCardsPanel::SetItem(int stage) {
  // Comes before OpenNext, which replaces the shown card.
  _content->OpenAnim(stage);
  // The last piece of card 19 arrives with 151 counted, so card 20 follows. The last piece of card
  // 20 arrives with 159, and the panel stays there.
  if (stage == StagesForBigCard && SaveProfil::LoadCardAnim() < MaxCardElementsCount) {
    _time = kAdmireSeconds;
    OpenNext(/*left=*/false);
  }
}

void AtlasBigCardsPanel::Back() {
  // The next card opened from the gallery then appears in the centre instead of at the side.
  _posX = 0;
  _slide.Kill();
  // Called by hand because the slide may have been stopped midway, and the covered card has to go
  // as well.
  EndSlide();
  Remove(_content);
  Owner().SetActive(false);
  _smallCardsPanel->SetActive(true);
}

void AtlasBigCardsPanel::ButtonsChange(bool isActive) const {
  SetButtons(isActive && !_slide.IsActive());
}

void AtlasBigCardsPanel::SetButtons(bool isActive) const {
  for (const Ref<Button>& button : _buttons) {
    button->SetInteractable(isActive);
    button->Owner().Find<Image>()->SetAlpha(isActive ? 1 : kRestingButtonAlpha);
  }
}
