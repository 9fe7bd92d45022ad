#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"
#include "shell/album/Album.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SoundEvent;
}  // namespace engine

/// Ends a level: pours its coins into a bar, and gives an album piece for each time that it fills.
class FinishPanel : public Component {
 public:
  static constexpr int MAX_CARD_STAGE = Album::kPieces;
  /// Seconds before the bar starts to fill.
  static constexpr float PANEL_MOVE_DELAY = 2;
  /// However a level was driven, it counts for this much.
  static constexpr int MIN_COINS_PER_LEVEL = 150;
  static constexpr int MAX_COINS_PER_LEVEL = 375;
  static constexpr float BACK_BUTTON_TARGET_POS_X = -100;

  static void Describe(Schema<FinishPanel>& schema);

  void RestartGameplay() const;
  void LoadNextLevel() const;
  void ShowCoinCount(int coinCount) const;

  /// Saves the reward before it shows any of it, so that leaving early loses nothing.
  Task<> StartFinish(CancellationToken token);

 protected:
  void WhenAwake() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void Arrive();
  void SaveReward(int total) const;
  void PutBackButtonAway() const;
  Task<> FillBar(int coins, int total, CancellationToken token);
  void ShowButtons() const;

  Ref<Button> _restart;
  Ref<Button> _next;
  Ref<GameObject> _gift;
  Ref<GameObject> _firework;
  Ref<RectTransform> _backButton;
  Ref<Image> _black;
  Ref<Image> _value;
  /// Coins in one full bar.
  int _maxCoin = 100;
  Ref<SoundEvent> _appearSound;
  Ref<SoundEvent> _progressSound;
  Event<> _onBarFull;

  Color _blackScreenColor{0, 0, 0, 0.6F};
  bool _getGift = false;
};
