#pragma once

#include "engine/Scripting.h"
#include "services/content/IContentProvider.h"

/// The hub of one run: counts the mission items, and announces each phase.
class GameState : public Component {
 public:
  static inline AppLocal<Ref<GameState>> Instance;
  /// With the new state of the developers' pause.
  static inline AppLocal<Signal<bool>> OnDebugPauseToggled;

  static void Describe(Schema<GameState>& schema);

  /// Counts one mission item.
  void Add();
  void Finish() const { OnFinished.Emit(); }
  void CompleteFinish() const { OnFinishCompleted.Emit(); }
  void NotifyMiniGameStarted() const { OnMiniGameStarted.Emit(); }
  /// The mini-game is over: opens the reward panel.
  void EndGame() const;

  /// For developers: ends the track as if all items had been collected.
  void ForceEndRun() const { OnAllItemsCollected.Emit(); }
  void ForcePause();

  /// The phases, in the order in which they come.
  Signal<> OnAllItemsCollected;
  Signal<> OnFinished;
  Signal<> OnFinishCompleted;
  Signal<> OnMiniGameStarted;
  Signal<> OnEndMission;

  /// The same level is about to load again, so its content stays.
  bool IsRestart = false;
  bool IsDebugPaused = false;

 protected:
  void WhenAwake() override;
  void WhenDestroyed() override;

 private:
  Ref<GameObject> _finishPanel;
  Ref<IContentProvider> _contentProvider;
  int _quantity = 0;
};
