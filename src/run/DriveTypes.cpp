/*
 * Registers the run's driving-side classes with the content system through one Types::Add call per
 * class. AddDriveTypes is the entry point: it adds the hub's types itself and leaves the rest to
 * four helpers, grouped by subject, that are visible only here. A class that is missing from these
 * lists is not registered by this code, even if its header is included.
 */
#include "run/DriveTypes.h"

#include "engine/content/Types.h"
#include "run/context/GameplayContext.h"
#include "run/controls/Accelerator.h"
#include "run/controls/GasAndPedalUI.h"
#include "run/controls/JumpController.h"
#include "run/driver/ActiveEmotion.h"
#include "run/driver/EmotionAnimations.h"
#include "run/driver/EmotionSound.h"
#include "run/effects/CarShadowBehavior.h"
#include "run/effects/SoundController.h"
#include "run/effects/SplashParticles.h"
#include "run/effects/WheelPicture.h"
#include "run/finish/FinishAnimation.h"
#include "run/finish/FinishChunk.h"
#include "run/hub/GameState.h"
#include "run/hub/Way.h"
#include "run/hud/CanvasAnim.h"
#include "run/hud/ProgressBar.h"
#include "run/hud/Slot.h"
#include "run/players/Seat.h"
#include "run/players/SittingNuro.h"
#include "run/vehicle/DriveCar.h"
#include "run/vehicle/InsurancePlane.h"
#include "run/vehicle/Jump.h"
#include "run/vehicle/SpeedUp.h"
#include "run/vehicle/Triger.h"

namespace {

// PlayersController has no include of its own name, and nor do SlotLoader, FinishSettings,
// PlayerTrigger and WayController below. They come in through the other headers, so check for them
// before removing an include that looks unused.
void AddVehicleTypes() {
  Types::Add<Kelvora::Trekko::Gameplay::Transport::CarShadowBehavior>();
  Types::Add<DriveCar>();
  Types::Add<InsurancePlane>();
  Types::Add<Jump>();
  Types::Add<PlayersController>();
  Types::Add<SoundController>();
  Types::Add<SpeedUp>();
  Types::Add<SplashParticles>();
  Types::Add<Triger>();
  Types::Add<WheelPicture>();
}

void AddDriverTypes() {
  Types::Add<ActiveEmotion>();
  Types::Add<EmotionAnimations>();
  Types::Add<EmotionSound>();
  Types::Add<Seat>();
  Types::Add<SittingNuro>();
}

void AddHudTypes() {
  Types::Add<Accelerator>();
  Types::Add<CanvasAnim>();
  Types::Add<GasAndPedalUI>();
  Types::Add<JumpController>();
  Types::Add<ProgressBar>();
  Types::Add<Slot>();
  Types::Add<SlotLoader>();
}

void AddFinishTypes() {
  Types::Add<Kelvora::Trekko::GameplayScene::FinishAnimation>();
  Types::Add<Kelvora::Trekko::GameplayScene::FinishChunk>();
  Types::Add<FinishSettings>();
  Types::Add<PlayerTrigger>();
}

}  // namespace

// A new helper has to be called from here, or its types stay unregistered.
void AddDriveTypes() {
  Types::Add<GameplayContext>();
  Types::Add<GameState>();
  Types::Add<WayController>();
  AddVehicleTypes();
  AddDriverTypes();
  AddHudTypes();
  AddFinishTypes();
}
