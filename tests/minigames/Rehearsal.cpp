/*
 * Builds the surroundings a mini-game expects and then spawns the game among them. Sounds and hub
 * come first, so that both are there when the game starts.
 */
#include "minigames/Rehearsal.h"

#include "engine/content/Assets.h"
#include "engine/graphics/Camera.h"
#include "run/camera/FollowingCamera.h"
#include "run/hub/GameState.h"
#include "services/progress/SavedData.h"
#include "services/progress/Variables.h"
#include "services/sounds/MissionSounds.h"

Rehearsal::Rehearsal(const std::string& world, const std::string& game, AppOptions options)
    : TestApp(std::move(options)) {
  AllServices::RegisterSingle<MissionSounds>(
      Make<MissionSounds>(Assets::Load<MissionSoundsConfig>("sounds/mission-sounds")));
  // Subscribing before the game is spawned means that no end of a mission goes uncounted.
  const Ref<GameObject> hub =
      Spawn("{GameState: {_finishPanel: Panel}, children: {Panel: {active: false}}}");
  (*GameState::Instance)->OnEndMission.Subscribe(hub, [this] { ++_timesEnded; });
  _root = Spawn(fmt::format("{{from: minigames/stage/rehearsal, with: {{world: {}, game: {}}}}}",
                            world, game));
  // As the run's close-up frames the game.
  _root->FindChild("Camera")->Find<Camera>()->SetOrthographicSize(
      FollowingCamera::MissionSize(*Assets::Load<CameraSettings>("run/camera")));
  Step();
}

bool Rehearsal::IsRecorded() const {
  return SavedData::IsMissionComplete(*Variables::LevelId, *Variables::CurrentPack);
}

// Takes the first match in the world and returns null if there is none, which Carry and Part do
// not check for.
Ref<GameObject> Rehearsal::Named(const std::string& name) const {
  for (const Ref<GameObject>& object : World::AllObjects(Search::All)) {
    if (object->Name() == name) {
      return object;
    }
  }
  return nullptr;
}

// The move is spread over 20 frames. The finger is still down on return, so the caller decides
// when to release it.
void Rehearsal::Carry(const std::string& item, const std::string& place) {
  constexpr int kFrames = 20;
  constexpr float kHoldSeconds = 0.1F;
  Press(Named(item));
  Move(Named(place), 0, kFrames);
  Advance(kHoldSeconds);
}
