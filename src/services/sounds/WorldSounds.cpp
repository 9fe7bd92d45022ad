/*
 * Binds the sound references, the two sound sequences and their reset delay to the names under
 * which content sets them.
 */
#include "services/sounds/WorldSounds.h"

#include "engine/content/Schema.h"

void WorldSounds::Describe(Schema<WorldSounds>& schema) {
  schema.Field("CardItemAdd", &WorldSounds::CardItemAdd);
  schema.Field("CardWin", &WorldSounds::CardWin);
  schema.Field("WaterSplash", &WorldSounds::WaterSplash);
  schema.Field("Impact", &WorldSounds::Impact);
  schema.Field("TunnelEntry", &WorldSounds::TunnelEntry);
  schema.Field("CoinSequence", &WorldSounds::CoinSequence);
  schema.Field("MissionItemSequence", &WorldSounds::MissionItemSequence);
  schema.Field("SequenceResetDelay", &WorldSounds::SequenceResetDelay);
}
