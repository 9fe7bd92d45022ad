/*
 * Brings in the end-of-level panel, pays out the level's coins and animates them on the progress
 * bar. The reward is computed and saved first; the bar then only replays it, one coin at a time. A
 * full bar leads to the gift, otherwise the buttons and perhaps the rating prompt appear. Once the
 * card stage has reached its maximum, the bar and the payout are skipped.
 */
#include "shell/reward/FinishPanel.h"

#include <algorithm>

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/SavedData.h"
#include "services/progress/Variables.h"
#include "shell/navigation/SceneLoader.h"
#include "shell/rating/RateUsLogic.h"

namespace {

constexpr float kDimSeconds = 5;
constexpr float kSoundAt = 1;
constexpr float kArriveAt = 2;
constexpr float kArriveSeconds = 1;
constexpr float kBackButtonSeconds = 0.75F;

}  // namespace

void FinishPanel::Describe(Schema<FinishPanel>& schema) {
  schema.Field("_restart", &FinishPanel::_restart);
  schema.Field("_next", &FinishPanel::_next);
  schema.Field("_gift", &FinishPanel::_gift);
  schema.Field("_firework", &FinishPanel::_firework);
  schema.Field("_backButton", &FinishPanel::_backButton);
  schema.Field("_black", &FinishPanel::_black);
  schema.Field("_value", &FinishPanel::_value);
  schema.Field("_maxCoin", &FinishPanel::_maxCoin);
  schema.Field("_appearSound", &FinishPanel::_appearSound);
  schema.Field("_progressSound", &FinishPanel::_progressSound);
  schema.Field("_onBarFull", &FinishPanel::_onBarFull);
  // Wired in the content, where the debug launcher can find it and lead it elsewhere.
  schema.Action("NextLevel", &FinishPanel::LoadNextLevel);
  // `_maxCoin` divides both the bar's fill and the gift count, and is the upper bound of a clamp,
  // so zero or less cannot be allowed.
  schema.Check([](const FinishPanel& panel) {
    if (panel._maxCoin <= 0) {
      throw ContentError("_maxCoin must be positive");
    }
  });
}

// The steps overlap: the screen darkens from 0 to 5 seconds while the panel moves in from 2 to 3.
// Arrive is called when that move starts, not when it ends.
void FinishPanel::WhenAwake() {
  Sequence(this)
      .Insert(0, Tweens::Tint(*_black, _blackScreenColor, kDimSeconds))
      .InsertCallback(kSoundAt, [this] { SoundEventPlayer::PlayAt(_appearSound, Owner()); })
      .Insert(kArriveAt, Tweens::LocalMove(Owner(), Vec3(), kArriveSeconds).Eased(Ease::OutBack))
      .InsertCallback(kArriveAt, [this] { Arrive(); });
}

void FinishPanel::WhenEnabled() {
  _restart->onClick.Subscribe(this, &FinishPanel::RestartGameplay);
}

void FinishPanel::WhenDisabled() {
  _restart->onClick.Unsubscribe(this);
  // Leaving while the bar is still filling would otherwise skip the stop at the end of
  // StartFinish.
  SoundEventPlayer::StopInterface(_progressSound);
}

void FinishPanel::RestartGameplay() const {
  AllServices::Single<SceneLoader>()->RestartGame();
}

void FinishPanel::LoadNextLevel() const {
  AllServices::Single<SceneLoader>()->LoadNextLevel();
}

void FinishPanel::ShowCoinCount(int coinCount) const {
  _value->SetFillAmount(static_cast<float>(coinCount) / static_cast<float>(_maxCoin));
}

void FinishPanel::Arrive() {
  _firework->SetActive(true);
  // Comes first, so that the check below and the subtraction in SaveReward work with a stage
  // within the limit.
  SaveProfil::HoldCardsWithin(MAX_CARD_STAGE);
  if (SaveProfil::LoadCardStage() >= MAX_CARD_STAGE) {
    _value->Owner().SetActive(false);
    ShowButtons();
  } else {
    StartFinish(DestroyToken());
  }
}

Task<> FinishPanel::StartFinish(CancellationToken token) {
  // A damaged count would keep the bar running for hours.
  const int coins = std::clamp(SaveProfil::LoadCoin(), 0, _maxCoin);
  const int total =
      coins + std::clamp(*Variables::CoinsPerLevel, MIN_COINS_PER_LEVEL, MAX_COINS_PER_LEVEL);
  ShowCoinCount(coins);
  // Saved before the first wait, so closing the panel during the animation doesn't lose the
  // reward. It also sets Variables::Gifts, which FillBar reads.
  SaveReward(total);
  PutBackButtonAway();

  co_await Delay(PANEL_MOVE_DELAY, token);
  SoundEventPlayer::PlayInterface(_progressSound);
  co_await FillBar(coins, total, token);

  // FillBar sets `_getGift`, so this can be tested only after it. On the gift path the buttons
  // stay as they are and no rating is asked for.
  if (_getGift) {
    _gift->SetActive(true);
  } else {
    ShowButtons();
    RateUsLogic::CheckAndShow();
  }
  SoundEventPlayer::StopInterface(_progressSound);
}

void FinishPanel::SaveReward(int total) const {
  // With `_maxCoin` at 100, a total of 250 gives 2 gifts and leaves 50 coins. If only one piece is
  // missing, it gives 1 gift and leaves 150.
  const int gifts = std::min(total / _maxCoin, MAX_CARD_STAGE - SaveProfil::LoadCardStage());
  Variables::Gifts = gifts;
  SaveProfil::SaveCoin(total - (_maxCoin * gifts));
  // Receives the number of pieces just won, not the resulting stage.
  SaveProfil::SaveCardStage(gifts);
  // RateUsLogic reads this total later in StartFinish, so the level has to be counted by then.
  SavedData::IncrementTotalLevelsCount();
}

void FinishPanel::PutBackButtonAway() const {
  // Beside a cut-out, its last place is still on the screen.
  Tweens::AnchoredMoveX(*_backButton, BACK_BUTTON_TARGET_POS_X, kBackButtonSeconds)
      .OnComplete([button = _backButton] { button->Owner().SetActive(false); });
}

// Adds one coin per physics step. With `_maxCoin` at 100, going from 90 to 120 takes 30 steps: the
// bar is full at the tenth, then starts over and ends at 20.
Task<> FinishPanel::FillBar(int coins, int total, CancellationToken token) {
  int onBar = coins;
  for (int left = total - coins; left > 0; --left) {
    co_await Yield(Phase::BeforePhysicsStep, token);
    ++onBar;
    ShowCoinCount(onBar);
    // Wraps only after the full bar has been shown, so the next step draws it with 1 coin.
    // `_onBarFull` fires once for each filling.
    if (onBar >= _maxCoin) {
      onBar -= _maxCoin;
      _getGift = *Variables::Gifts >= 1;
      _onBarFull.Emit();
    }
  }
}

void FinishPanel::ShowButtons() const {
  _next->Owner().SetActive(true);
  _restart->Owner().SetActive(true);
}
