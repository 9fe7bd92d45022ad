/*
 * Runs the card's idle and door animations and records which world was chosen. World starts the
 * WorldAnim on its `_active` object, while OpenDoor is left to whatever the content wires to it.
 */
#include "shell/menu/World.h"

#include "engine/content/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "services/progress/Variables.h"

namespace Kelvora::Trekko::Menu {

namespace {

constexpr int kIdleTrack = 0;
constexpr int kDoorTrack = 1;

}  // namespace

void WorldAnim::Describe(Schema<WorldAnim>& schema) {
  schema.Field("_startAnim", &WorldAnim::_startAnim);
  schema.Action("StartAnim", &WorldAnim::StartAnim);
  schema.Action("OpenDoor", &WorldAnim::OpenDoor);
}

void WorldAnim::WhenStarted() {
  if (_startAnim) {
    StartAnim();
  }
}

void WorldAnim::StartAnim() {
  const Ref<Skeleton> skeleton = Owner().Find<Skeleton>();
  skeleton->SetAnimation(kDoorTrack, "idle-door", true);
  skeleton->SetAnimation(kIdleTrack, "idle", true);
}

// Replaces only the looping door idle and plays once; the idle on the other track keeps running.
void WorldAnim::OpenDoor() {
  Owner().Find<Skeleton>()->SetAnimation(kDoorTrack, "open-door", false);
}

void World::Describe(Schema<World>& schema) {
  schema.Field("_active", &World::_active);
  schema.Field("_packType", &World::_packType);
  schema.Field("OnStart", &World::OnStart);
  schema.Action("StartWorld", &World::StartWorld);
}

void World::WhenStarted() {
  // A Forest card's `_active` object is neither animated nor switched on here.
  if (_packType != PackType::Forest) {
    _active->Find<WorldAnim>()->StartAnim();
    _active->SetActive(true);
  }
}

void World::StartWorld() {
  // Set before the event, so that listeners already see the new pack.
  Variables::CurrentPack = _packType;
  OnStart.Emit();
}

}  // namespace Kelvora::Trekko::Menu
