/*
 * Registers the component classes of the album and the reward panel with the engine's type list,
 * in a single call. It keeps no state of its own.
 */
#include "shell/AlbumTypes.h"

#include "engine/content/Types.h"
#include "shell/album/AtlasBackground.h"
#include "shell/album/AtlasBigCard.h"
#include "shell/album/AtlasBigCardsPanel.h"
#include "shell/album/AtlasCard.h"
#include "shell/album/AtlasDetails.h"
#include "shell/album/AtlasDisableElement.h"
#include "shell/album/AtlasLoader.h"
#include "shell/album/AtlasStateScene.h"
#include "shell/album/LockedLook.h"
#include "shell/album/SheetPlacement.h"
#include "shell/reward/CardContent.h"
#include "shell/reward/FinishPanel.h"
#include "shell/reward/Firework.h"
#include "shell/reward/Gift.h"
#include "shell/reward/WorldCostume.h"

// A new component of either group needs its header included above and a line here. The album's
// classes come first and the reward panel's second, each group in alphabetical order.
void AddAlbumTypes() {
  Types::Add<AtlasBackground>();
  Types::Add<AtlasBigCard>();
  Types::Add<AtlasBigCardsPanel>();
  Types::Add<AtlasCard>();
  Types::Add<AtlasDetails>();
  Types::Add<AtlasDisableElement>();
  Types::Add<AtlasLoader>();
  Types::Add<AtlasStateScene>();
  Types::Add<LockedLook>();
  Types::Add<SheetPlacement>();

  Types::Add<CardContent>();
  Types::Add<FinishPanel>();
  Types::Add<Firework>();
  Types::Add<Gift>();
  Types::Add<WorldCostume>();
}
