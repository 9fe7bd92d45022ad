/*
 * Marks a won level at the start, and on a press records the choice and loads the garage.
 */
#include "shell/gallery/Level.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Graphic.h"
#include "services/progress/SavedData.h"
#include "services/progress/Variables.h"
#include "shell/navigation/SceneLoader.h"

void Level::Describe(Schema<Level>& schema) {
  schema.Field("_checkMark", &Level::_checkMark);
  schema.Field("_id", &Level::_id);
  schema.Field("_packType", &Level::_packType);
  schema.Action("Choose", &Level::Choose);
}

void Level::WhenStarted() {
  if (SavedData::IsMissionComplete(_id, _packType)) {
    _checkMark->SetEnabled(true);
  }
}

void Level::Choose() {
  // Two yoyo loops of 0.1 s: down to 0.95, then back to the starting size after 0.2 s in all.
  Tweens::Scale(Owner(), EndScale, ScaleDuration).Looped(2, LoopMode::Yoyo);
  // Both are set before the load, because an id only means something together with its pack.
  Variables::LevelId = _id;
  Variables::CurrentPack = _packType;
  AllServices::Single<SceneLoader>()->LoadSceneByName("Garage");
}
