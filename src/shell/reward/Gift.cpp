/*
 * Makes one card for each won gift as soon as the object starts, and waits for all of their
 * contents before the box grows into view. A tap then plays the box's animation and sends the
 * cards out, and the buttons that lead on follow after the last card's turn. Pack fills `_cards`
 * and ShowContent reads it, so Appear turns tapping on only when the box has arrived. If loading
 * fails, the box is hidden and the buttons come at once.
 */
#include "shell/reward/Gift.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Button.h"
#include "services/progress/Variables.h"
#include "shell/rating/RateUsLogic.h"
#include "shell/reward/CardContent.h"

namespace {

constexpr float kMoveSeconds = 1;
constexpr float kAlbumButtonAt = 2.1F;
/// World units by which the empty box sinks out of sight.
constexpr float kDrop = 10;
constexpr int kTapTrack = 1;

}  // namespace

void Gift::Describe(Schema<Gift>& schema) {
  schema.Field("_cardContent", &Gift::_cardContent);
  schema.Field("_buttons", &Gift::_buttons);
  schema.Field("_buttonAtlas", &Gift::_buttonAtlas);
  schema.Field("_skeletonGraphic", &Gift::_skeletonGraphic);
  schema.Field("_boxAppearSound", &Gift::_boxAppearSound);
  schema.Field("_boxShakeSound", &Gift::_boxShakeSound);
  schema.Field("_boxOpenSound", &Gift::_boxOpenSound);
  schema.Action("OpenGift", &Gift::OpenGift);
}

void Gift::WhenStarted() {
  if (*Variables::Gifts > 0) {
    Pack(DestroyToken());
  }
}

Task<> Gift::Pack(CancellationToken token) {
  std::vector<Task<>> loads;
  for (int id = 0; id < *Variables::Gifts; ++id) {
    const Ref<GameObject> piece = Instantiate(*_cardContent, {.parent = Owner()});
    // Each new card goes in front of its siblings in the child order, so the cards end up in
    // reverse order of id.
    piece->SetSiblingIndex(0);
    _cards.push_back(piece->Find<CardContent>());
    loads.push_back(_cards.back()->SetContentAsync(id, token));
  }
  try {
    co_await WhenAll(loads);
    // A cancel during the loads leaves through the catch, before any animation begins.
    token.ThrowIfCancelled();
    Appear();
  } catch (const std::exception& error) {
    // The pieces are saved already; all that the child needs now is a way on.
    Log::Exception(error);
    // After a cancel neither the box nor the buttons are touched, since the object is on its way
    // out.
    if (!token.IsCancelled()) {
      Owner().SetActive(false);
      ShowButtons();
    }
  }
}

void Gift::Appear() {
  SoundEventPlayer::PlayAt(_boxAppearSound, Owner());
  _seq = Sequence(this)
             .Append(Tweens::Scale(Owner(), 1, kMoveSeconds))
             .Join(Tweens::LocalMove(Owner(), Vec3(), kMoveSeconds))
             .AppendCallback([this] { SetTappable(true); });
}

void Gift::OpenGift() {
  SoundEventPlayer::PlayAt(_boxShakeSound, Owner());
  SoundEventPlayer::PlayAt(_boxOpenSound, Owner());
  SetTappable(false);
  _skeletonGraphic->SetAnimation(kTapTrack, "tap", false);
  ShowContent();
}

void Gift::ShowContent() {
  const Vec3 album = _buttonAtlas->Position();
  const int count = static_cast<int>(_cards.size());
  for (int id = 0; id < count; ++id) {
    if (count >= CardContent::GridColumns) {
      // `isDown` holds for a card that has another one a full row after it: with five cards and
      // three columns, for ids 0 and 1.
      _cards[id]->ShowContent3(album, id, /*isDown=*/id + CardContent::GridColumns < count);
    } else {
      _cards[id]->ShowContent(album, id);
    }
  }

  // Each card adds one DelayStep, so the box sinks later the more cards there are.
  const float emptyAt =
      (static_cast<float>(count) * CardContent::DelayStep) + CardContent::EndAnimationDelay;
  _seq = Sequence(this)
             .InsertCallback(kAlbumButtonAt, [this] { _buttonAtlas->SetActive(true); })
             .Insert(emptyAt, Tweens::MoveY(Owner(), -kDrop, kMoveSeconds).Relative())
             .InsertCallback(emptyAt, [this] { ShowButtons(); });
}

void Gift::ShowButtons() const {
  for (const Ref<GameObject>& button : _buttons) {
    button->SetActive(true);
  }
  RateUsLogic::CheckAndShow();
}

void Gift::SetTappable(bool tappable) const {
  _skeletonGraphic->Owner().Find<Button>()->SetInteractable(tappable);
}
