/*
 * Counts collected items and passes the phases of a run on as signals, to which other parts such
 * as the HUD subscribe through `Instance`.
 */
#include "run/hub/GameState.h"

#include "engine/content/Schema.h"
#include "engine/input/Input.h"

namespace {

constexpr int kItemsToCollect = 3;

}  // namespace

void GameState::Describe(Schema<GameState>& schema) {
  schema.Field("_finishPanel", &GameState::_finishPanel);
  schema.Action("ForceEndRun", &GameState::ForceEndRun);
  schema.Action("ForcePause", &GameState::ForcePause);
}

void GameState::Add() {
  ++_quantity;
  if (_quantity >= kItemsToCollect) {
    // Multi-touch is on from `WhenAwake` until the third item is in.
    Input::SetMultiTouch(false);
    OnAllItemsCollected.Emit();
  }
}

void GameState::EndGame() const {
  OnEndMission.Emit();
  _finishPanel->SetActive(true);
}

void GameState::ForcePause() {
  IsDebugPaused = !IsDebugPaused;
  OnDebugPauseToggled->Emit(IsDebugPaused);
}

void GameState::WhenAwake() {
  Instance = this;
  Input::SetMultiTouch(true);
  _contentProvider = AllServices::Single<IContentProvider>();
}

void GameState::WhenDestroyed() {
  // A restart skips the release, so assets loaded in the world scope, such as the progress bar's
  // items, remain for the next load.
  if (!IsRestart && _contentProvider) {
    _contentProvider->ReleaseScope(ContentScope::World);
  }
}
