/*
 * Flies newly earned pieces onto their cards. At the start it counts those waiting, turns the
 * panel's buttons off, scrolls the gallery and loads all the pictures. Then one sequence gives
 * each piece its turn: LandNext starts the flight, tells the panel and saves the new count, and a
 * fade and a sound follow. At the end the buttons are released and the event is sent. Disabling
 * stops the show, and destruction releases the pictures.
 */
#include "shell/album/AtlasDetails.h"

#include "engine/content/Schema.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "services/content/AssetAddressHelper.h"
#include "services/progress/SaveProfil.h"
#include "services/sounds/AudioWorld.h"
#include "shell/album/Album.h"
#include "shell/album/AtlasBigCardsPanel.h"

namespace {

/// The height of a row of the gallery.
constexpr float ScrollOffset = 450;
/// The tiles in a row.
constexpr int RowsPerGroup = 3;
/// The pieces of one card.
constexpr int CardsPerRow = Album::kPiecesPerCard;
constexpr float ImageScale = 0.3F;
constexpr int kWaitingOrder = 4;
constexpr int kFlyingOrder = 5;

// Seconds. Each piece starts one second after the one before it.
constexpr float kScrollSeconds = 1;
// Measured from the start of a piece's own turn. It is taken at 1, flies from 1.1 to 2.1, and has
// faded out by 2.6.
constexpr float kLandAt = 1;
constexpr float kFlyAt = 1.1F;
constexpr float kFlySeconds = 1;
constexpr float kFadeAt = kFlyAt + kFlySeconds;
constexpr float kFadeSeconds = 0.5F;
constexpr float kFlashSeconds = 0.5F;

Ref<Image> CreateElement(GameObject& parent) {
  const Ref<GameObject> element = GameObject::Create("FlyingPiece", parent);
  element->SetLocalScale(ImageScale);
  const Ref<Image> image = element->Add<Image>();
  // Otherwise the picture would catch touches meant for what lies under it.
  image->SetRaycastTarget(false);
  const Ref<Canvas> canvas = element->Add<Canvas>();
  // A canvas of its own lets the element be sorted apart from its parent, so the flying piece, at
  // 5, is drawn over those waiting at 4.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayer(SortingLayer::Interface);
  canvas->SetSortingOrder(kWaitingOrder);
  return image;
}

}  // namespace

void AtlasDetails::Describe(Schema<AtlasDetails>& schema) {
  schema.Field("_contentRect", &AtlasDetails::_contentRect);
  schema.Field("_bigCard", &AtlasDetails::_bigCard);
  schema.Field("_dinamicImage", &AtlasDetails::_dinamicImage);
  schema.Field("_onAllLanded", &AtlasDetails::_onAllLanded);
}

void AtlasDetails::WhenStarted() {
  _audioWorld = AllServices::Single<AudioWorld>();
  const int count = Album::PiecesWaiting();
  if (count > 0) {
    _bigCard->ButtonsChange(false);
    ScrollToCurrentCard();
    FlyIn(count, DestroyToken());
  }
}

void AtlasDetails::WhenDisabled() {
  // Pieces whose turn has not come stay counted as waiting, because LandNext saves each one as it
  // is taken.
  _seq.Kill();
  _flight.Kill();
  // One that is in flight would hang over the next card that is opened.
  for (const Ref<Image>& element : _elements) {
    if (element) {
      element->SetEnabled(false);
    }
  }
}

void AtlasDetails::WhenDestroyed() {
  // Happens at destruction and not at disabling, since the elements still refer to these pictures
  // until then.
  for (const Ref<Sprite>& sprite : _loadedSprites) {
    AssetAddressHelper::Release(sprite);
  }
}

void AtlasDetails::ScrollToCurrentCard() const {
  const int row = Album::CardAfter(SaveProfil::LoadCardAnim()) / RowsPerGroup;
  Tweens::AnchoredMove(*_contentRect, {0, static_cast<float>(row) * ScrollOffset}, kScrollSeconds)
      .Eased(Ease::InOutCubic);
}

Task<> AtlasDetails::FlyIn(int count, CancellationToken token) {
  std::vector<Task<>> loads;
  loads.reserve(count);
  for (int index = 0; index < count; ++index) {
    // With 10 pieces flown and 3 waiting, this loads pieces 11, 12 and 13.
    loads.push_back(Prepare(SaveProfil::LoadCardAnim() + index + 1, token));
  }
  // Every picture must be there before the sequence starts, as the turns follow at fixed times and
  // do not wait for loading.
  co_await WhenAll(loads);
  token.ThrowIfCancelled();

  _seq = Sequence(this);
  for (int index = 0; index < count; ++index) {
    Schedule(index);
  }
  // The moment when the last piece reaches its place: for three pieces, 2 + 2.1 = 4.1 seconds.
  const float lastArrival = static_cast<float>(count - 1) + kFadeAt;
  _seq.InsertCallback(lastArrival, [this] {
    // Has no effect during a slide, whose own end then sets the buttons.
    _bigCard->ButtonsChange(true);
    _onAllLanded.Emit();
  });
}

Task<> AtlasDetails::Prepare(int piece, CancellationToken token) {
  const Ref<Image> element = CreateElement(Owner());
  // Added before the wait, so the elements keep the order of the pieces even when a later picture
  // loads first.
  _elements.push_back(element);
  const Ref<Sprite> sprite =
      co_await AssetAddressHelper::LoadAssetAsync<Sprite>(Album::PieceAddress(piece), token);
  _loadedSprites.push_back(sprite);
  element->SetSprite(sprite);
  element->SetNativeSize();
}

void AtlasDetails::Schedule(int index) {
  Image& element = *_elements[index];
  const auto turn = static_cast<float>(index);
  // Passes no index: the turns fire in order, so the counter in LandNext keeps step with them.
  _seq.InsertCallback(turn + kLandAt, [this] { LandNext(); });
  _seq.Insert(turn + kFadeAt, Tweens::Tint(element, Color::Clear(), kFadeSeconds));
  _seq.InsertCallback(turn + kFadeAt, [this] { _audioWorld->PlayCardWin(); });
}

// Takes the next element and sends it to its place. The piece's number on its card comes from the
// saved count: 10 flown give 10 % 8 + 1 = 3, and 7 give 8. That count must therefore not change
// until the end.
void AtlasDetails::LandNext() {
  _audioWorld->PlayCardItemAdd();
  const Image& element = *_elements.at(_cycle++);
  // The panel becomes the parent, not the card, so removing a finished card does not take the
  // element with it.
  element.Owner().SetParent(_bigCard->Owner());
  element.Owner().Find<Canvas>()->SetSortingOrder(kFlyingOrder);
  Flash(element);
  // Read before the piece lands: the last of a card sends the next card in.
  const int piece = (SaveProfil::LoadCardAnim() % CardsPerRow) + 1;
  // The target is read before SetItem, which may put another card in place of this one. The flight
  // is over after 1.1 seconds, before a full card's 1.5 seconds of rest run out.
  _flight = Tweens::Move(element.Owner(), _bigCard->PlaceOf(piece), kFlySeconds)
                .Delayed(kFlyAt - kLandAt)
                .OwnedBy(this);
  _bigCard->SetItem(piece);
  // Saved last, because SetItem also reads the count as it was before this piece.
  SaveProfil::SaveCardAnim();
}

void AtlasDetails::Flash(const Image& element) const {
  _dinamicImage->Owner().SetLocalScale(element.Owner().LocalScale());
  // Set anew for each piece, since the flash before it shrank the shared image to nothing.
  _dinamicImage->SetSize(element.GetRect().Size());
  Tweens::Resize(*_dinamicImage, Vec2(), kFlashSeconds);
}
