/*
 * Binds the tuning fields to content keys, each spelled exactly like its member; a field's
 * initializer in the struct is its value until something sets it.
 */
#include "run/planning/GameplayConfig.h"

#include "engine/content/Schema.h"

void GameplayConfig::Describe(Schema<GameplayConfig>& schema) {
  schema.Field("ChunksAhead", &GameplayConfig::ChunksAhead);
  schema.Field("ItemsIntervalMin", &GameplayConfig::ItemsIntervalMin);
  schema.Field("ItemsIntervalMax", &GameplayConfig::ItemsIntervalMax);
  schema.Field("MissionSpawnIterations", &GameplayConfig::MissionSpawnIterations);
  schema.Field("ChunksRemoveOffsetFinish", &GameplayConfig::ChunksRemoveOffsetFinish);
  schema.Field("AwayPositionX", &GameplayConfig::AwayPositionX);
}
