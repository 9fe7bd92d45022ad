/*
 * Loads the picture of one won piece and plays its flight as a single timed sequence. Both
 * ShowContent variants only work out the resting x and leave the rest to Show, and each piece is
 * shifted in time by its id. The number of pieces comes from Variables::Gifts, which must be set
 * before the picture is chosen or a row is laid out.
 */
#include "shell/reward/CardContent.h"

#include <cmath>

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "services/content/AssetAddressHelper.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/Variables.h"
#include "shell/album/Album.h"

namespace {

// Seconds.
constexpr float MoveUpDelay = 1.5F;
constexpr float FlipDelay = 1.8F;
constexpr float DownMoveDelay = 2.5F;
constexpr float AnimationDuration = 0.3F;
constexpr float MoveDuration = 1;

// Heights above the middle of the box.
constexpr float MoveUpDistance = 250;
constexpr float InitialYPos = -200;
constexpr float DownMoveY = -300;

constexpr float kPictureDiagonal = 420;
constexpr float ScaleFactor = 0.8F;
/// Beyond the last sibling, and so in front of the box.
constexpr int SortIndex = 100;

// Piece 0 starts at once, piece 2 a second later.
float TurnOf(int id) {
  return static_cast<float>(id) * CardContent::DelayStep;
}

}  // namespace

void CardContent::Describe(Schema<CardContent>& schema) {
  schema.Field("_content", &CardContent::_content);
  schema.Field("_prizeAppearSound", &CardContent::_prizeAppearSound);
  schema.Field("_posX", &CardContent::_posX);
}

Task<> CardContent::SetContentAsync(int id, CancellationToken token) {
  // Expects a stage that already includes this gift: with stage 7 and two gifts, ids 0 and 1 give
  // pieces 6 and 7.
  const int piece = SaveProfil::LoadCardStage() + id - *Variables::Gifts + 1;
  _loadedSprite =
      co_await AssetAddressHelper::LoadAssetAsync<Sprite>(Album::PieceAddress(piece), token);
  _content->SetSprite(_loadedSprite);
  _content->SetNativeSize();
  // A teacup and a house both fill the medal that they are shown on.
  const Vec2 size = _loadedSprite->Size();
  // Scales by the diagonal, whatever the proportions: a 300 by 400 sprite has a diagonal of 500
  // and gets 420 / 500 = 0.84.
  _content->Owner().SetLocalScale(kPictureDiagonal / std::hypot(size.x, size.y));
}

void CardContent::ShowContent(Vec3 target, int id) {
  // Centres the row around 0. With `_posX` at 200, a single piece rests at 0 and two rest at -200
  // and 200.
  Show(target, id, _posX * static_cast<float>((2 * id) - *Variables::Gifts + 1));
}

void CardContent::ShowContent3(Vec3 target, int id, bool isDown) {
  // The columns are at -400, 0 and 400 by default, and id 3 begins again at the left.
  Show(target, id, 2 * _posX * static_cast<float>((id % GridColumns) - 1));
  // Must follow Show, which replaces `_seq`. The move runs from 2.5 to 3.5 seconds of the piece's
  // turn, between its landing at 2.1 and its departure at 4.
  if (isDown) {
    _seq.Insert(TurnOf(id) + DownMoveDelay, Tweens::LocalMoveY(Owner(), DownMoveY, MoveDuration));
  }
}

void CardContent::Show(Vec3 target, int id, float x) {
  GameObject& piece = Owner();
  SoundEventPlayer::PlayAt(_prizeAppearSound, piece);
  _seq = Sequence(this);

  const float riseAt = TurnOf(id) + MoveUpDelay;
  _seq.Insert(riseAt, Tweens::LocalMove(piece, Vec3(0, MoveUpDistance, 0), AnimationDuration));

  // The rise lasts 0.3 seconds from 1.5, so it ends just as this step begins at 1.8. Changing one
  // of these times means checking the other.
  const float flipAt = TurnOf(id) + FlipDelay;
  _seq.InsertCallback(flipAt, [this] { Owner().SetSiblingIndex(SortIndex); });
  _seq.Insert(flipAt, Tweens::LocalMove(piece, Vec3(x, InitialYPos, 0), AnimationDuration));
  _seq.Insert(flipAt, Tweens::LocalRotate(piece, Vec3(), AnimationDuration));
  _seq.Insert(flipAt, Tweens::Scale(piece, ScaleFactor, AnimationDuration));

  const float leaveAt = TurnOf(id) + EndAnimationDelay;
  // Move takes the world position of the target, unlike the local moves above. The InQuad easing
  // shrinks the piece slowly at first, which keeps it visible for much of the flight.
  _seq.Insert(leaveAt, Tweens::Move(piece, target, MoveDuration));
  _seq.Insert(leaveAt, Tweens::Scale(piece, 0, MoveDuration).Eased(Ease::InQuad));
}

void CardContent::WhenDestroyed() {
  // The sprite is held until here because the image shows it for as long as the piece exists.
  AssetAddressHelper::Release(_loadedSprite);
}
