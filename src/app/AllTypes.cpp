/*
 * Registers the types of the engine, the game and the developer tools, in that order, by calling
 * one function for each group. AddAllTypes is the way in, and its once-flag keeps later calls from
 * running the chain again.
 */
#include "app/AllTypes.h"

#include <mutex>

#include "analytics/AnalyticsTypes.h"
#include "devtools/DevToolTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/console/ConsoleTypes.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/localization/LocalizationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundations/ControlTypes.h"
#include "foundations/ToolkitTypes.h"
#include "foundations/curtains/CurtainTypes.h"
#include "minigames/LoaderTypes.h"
#include "minigames/newer/NewerTypes.h"
#include "minigames/older/OlderTypes.h"
#include "parents/ParentsTypes.h"
#include "parents/StoreTypes.h"
#include "run/DriveTypes.h"
#include "run/TrackTypes.h"
#include "services/ServiceTypes.h"
#include "shell/AlbumTypes.h"
#include "shell/BootTypes.h"
#include "shell/ChoiceTypes.h"
#include "shell/LaunchTypes.h"

namespace {

// A group is listed only through its call, so a new engine group needs both its include above and
// a line here.
void AddEngineTypes() {
  engine::AddAudioTypes();
  engine::AddConsoleTypes();
  engine::AddGraphicsTypes();
  engine::AddLocalizationTypes();
  engine::AddPhysicsTypes();
  engine::AddSkeletonTypes();
  engine::AddTextTypes();
  engine::AddUiTypes();
}

void AddGameTypes() {
  AddToolkitTypes();
  AddControlTypes();
  AddCurtainTypes();
  AddServiceTypes();
  AddDriveTypes();
  AddTrackTypes();
  AddParentsTypes();
  AddStoreTypes();
  AddSharedMiniGameTypes();
  AddNewerMiniGameTypes();
  AddAlbumTypes();
  AddAnalyticsTypes();
  AddBootTypes();
  AddChoiceTypes();
  AddLaunchTypes();
  AddOlderMiniGameTypes();
}

}  // namespace

void AddAllTypes() {
  static std::once_flag once;
  // A second thread that arrives during the first call waits for it to finish, so it too returns
  // with the lists complete. If a step throws, the flag stays unset and the next call starts again
  // from the engine types.
  std::call_once(once, [] {
    AddEngineTypes();
    AddGameTypes();
    AddDevToolTypes();
  });
}
