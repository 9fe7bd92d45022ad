#pragma once

#include "engine/audio/Playback.h"
#include "engine/physics/RigidBody.h"
#include "playtest/Playthrough.h"
#include "run/camera/CommonCamera.h"
#include "run/hub/GameState.h"
#include "support/BootGame.h"

/// A real level of the Forest, which opens with several seconds of level road.
class DriveTest : public testing::Test {
 protected:
  DriveTest() { BootGame(app); }

  /// Returns when the vehicle has landed and rolls at its own speed.
  void StartRun(int vehicle = 0) {
    Playthrough([this] { app.Step(); }, {.level = 1, .vehicle = vehicle}).Start();
    app.Advance(1.2F);
  }

  static GameObject& Car() { return **CommonCamera::Car; }
  static float Speed() { return Car().Find<RigidBody>()->Velocity().x; }

  /// Lays a zone across the road a little ahead, and drives through it.
  void DriveThrough(std::string_view yaml) {
    const Ref<GameObject> zone =
        app.Spawn(fmt::format("{{BoxCollider: {{size: [4, 4], trigger: true}}, {}}}", yaml));
    const float x = Car().Position().x + 4;
    zone->SetPosition(Vec2(x, 0));
    ASSERT_TRUE(app.AdvanceUntil([&] { return Car().Position().x > x + 4; }));
  }

  TestApp app;
};
