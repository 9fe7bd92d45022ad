/*
 * Keeps the coin's touch handling, but takes its picture from the current mission slot and reports
 * its collection to the game state and progress bar.
 */
#include "run/pickups/MissionItem.h"

#include "engine/graphics/SpriteRenderer.h"
#include "run/hub/GameState.h"
#include "run/hud/ProgressBar.h"
#include "run/mission/ItemsForMission.h"

void MissionItem::Spawn() {
  // Goes first, since the slot's picture must replace any sprite picked there.
  Coin::Spawn();
  ShowPicture(DestroyToken());
}

void MissionItem::Function() {
  _audioWorld->PlayCollectMissionItem();
  GameState::Instance->Add();
  ProgressBar::Instance->Collect();
}

Task<> MissionItem::ShowPicture(CancellationToken token) {
  const Ref<Sprite> picture = co_await ItemsForMission::Instance->GetItemForSlotAsync(token);
  _body->SetSprite(picture);
}
