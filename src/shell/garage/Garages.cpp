/*
 * Blocks the start button while the scene loader works, so that a second tap cannot start another
 * run, and frees it when the loader reports failure.
 */
#include "shell/garage/Garages.h"

#include "engine/content/Schema.h"
#include "engine/ui/widgets/Button.h"
#include "shell/navigation/SceneLoader.h"

void Garages::Describe(Schema<Garages>& schema) {
  schema.Field("_startButton", &Garages::_startButton);
  schema.Action("StartGame", &Garages::StartGame);
}

void Garages::StartGame() {
  StartRun();
}

Routine Garages::StartRun() {
  _startButton->SetInteractable(false);
  if (!co_await AllServices::Single<SceneLoader>()->StartGame()) {
    _startButton->SetInteractable(true);
  }
}
