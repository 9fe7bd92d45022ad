/*
 * Runs a FollowingCamera against a weightless car and settings made by hand, so that the expected
 * view can be worked out from a few numbers. Each test moves the car, asks for another subject or
 * changes the screen, lets time pass for the camera to ease there, and reads the view. Time adds
 * up within a test, as every wait carries on from the last.
 */
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/RigidBody.h"
#include "run/camera/CommonCamera.h"
#include "run/camera/FollowingCamera.h"
#include "run/hub/GameState.h"
#include "support/TestApp.h"

namespace {

constexpr float kClose = 0.1F;

class FollowingCameraTest : public testing::Test {
 protected:
  FollowingCameraTest() {
    // The offset is taken from the car's place to the camera's: with the car at x = 0 the view
    // settles at x = 4.
    settings->Offset = {-4, 0};
    settings->MinYPosition = -10;
    settings->MaxYPosition = 20;
    CommonCamera::Car = car;
    follower->Initialize();
  }

  Vec2 CentreAfter(float seconds) {
    app.Advance(seconds);
    return camera->View().Centre();
  }

  // The order of these members matters: the app must exist before anything is spawned, and the
  // camera and settings before the follower that is given them.
  TestApp app{{.screen = {.size = {2400, 1080}, .dpi = 420}}};
  Ref<GameObject> car = app.Spawn("RigidBody: {gravityScale: 0}");
  Ref<Camera> camera = app.Spawn("Camera: {}")->Find<Camera>();
  Ref<CameraSettings> settings = Make<CameraSettings>();
  Ref<FollowingCamera> follower = Make<FollowingCamera>(camera, settings);
};

TEST_F(FollowingCameraTest, BeginsAheadAndClosesIn) {
  EXPECT_NEAR(CentreAfter(2).x, 10.4F, 0.3F);
  EXPECT_NEAR(CentreAfter(4).x, 4, kClose);
}

TEST_F(FollowingCameraTest, RisesOnlyBeyondTheDeadZoneAndStaysInTheBand) {
  // Beyond 3 units the camera rises by the excess, so 5 gives 2. The band holds the view's edges,
  // not its centre: with a half height of 7.8, the top gives 20 - 7.8 = 12.2 and the bottom -10 +
  // 7.8 = -2.2.
  for (const auto& [carY, cameraY] : {std::pair{2.0F, 0.0F}, {5, 2}, {40, 12.2F}, {-40, -2.2F}}) {
    car->SetPosition(Vec2(0, carY));
    EXPECT_NEAR(CentreAfter(2).y, cameraY, kClose) << carY;
  }
}

TEST_F(FollowingCameraTest, WidensWithForwardSpeedOnly) {
  // Backward speed adds nothing to 7.8, a speed of 20 adds half of the full 1.5, and 50 adds all
  // of it.
  for (const auto& [speed, size] : {std::pair{-25.0F, 7.8F}, {20, 8.55F}, {50, 9.3F}}) {
    car->Find<RigidBody>()->SetVelocity({speed, 0});
    app.Advance(4);
    EXPECT_NEAR(camera->OrthographicSize(), size, 0.01F) << speed;
  }
  // With no range of speeds to grow over, it stays at its base size.
  settings->MinSpeed = settings->MaxSpeed;
  app.Advance(4);
  EXPECT_NEAR(camera->OrthographicSize(), 7.8F, 0.01F);
}

TEST_F(FollowingCameraTest, CentresATrickAndIgnoresAReturnThatComesTooSoon) {
  app.Advance(5);
  follower->ShowObject(car, 1, true);
  app.Advance(0.5F);
  // This comes half a second after the trick was shown and is dropped, so the view stays centred
  // on the car at 0. The same call two seconds later is obeyed.
  follower->ShowPlayer(0.5F);
  EXPECT_NEAR(CentreAfter(2).x, 0, kClose);
  follower->ShowPlayer(0.5F);
  EXPECT_NEAR(CentreAfter(2).x, 4, kClose);
}

TEST_F(FollowingCameraTest, FramesATargetOnTheRightEdgeOrCloseUp) {
  const Ref<GameObject> target = app.Spawn("position: [50, 4]");
  follower->ShowMission(target, 1, true);
  app.Advance(2);
  EXPECT_NEAR(camera->View().max.x, 50, kClose);
  follower->ShowMission(target, 1, false);
  EXPECT_LT(glm::distance(CentreAfter(2), Vec2(50, 4)), kClose);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4F);
}

// A mini-game is laid out to be seen whole at 4:3, and a narrower screen sees it from farther away.
TEST_F(FollowingCameraTest, ACloseUpShowsAtLeastTheWidthOfA4By3Screen) {
  const Ref<GameObject> target = app.Spawn("position: [50, 4]");
  // The orthographic size is half the view's height, so 4:3 shows 14.4 across. The 5:4 screen must
  // widen its view to reach that, while 2400 x 1080 already shows 10.8 * 2400 / 1080 = 24.
  constexpr float k4By3Width = 2 * 5.4F * 4 / 3;
  for (const auto& [screen, width] : {std::pair{Vec2(1280, 1024), k4By3Width},
                                      {Vec2(1024, 768), k4By3Width},
                                      {Vec2(2400, 1080), 24}}) {
    Screen::SetShape({.size = screen});
    follower->ShowMission(target, 1, false);
    app.Advance(2);
    EXPECT_NEAR(camera->View().Width(), width, kClose) << screen.x << "x" << screen.y;
  }
}

TEST_F(FollowingCameraTest, HoldsStillWhilePausedAndOnceDisposed) {
  const Vec2 start = camera->View().Centre();
  GameState::OnDebugPauseToggled->Emit(true);
  EXPECT_EQ(CentreAfter(1), start);
  GameState::OnDebugPauseToggled->Emit(false);
  const Vec2 resumed = CentreAfter(1);
  // Shows that the camera still had a way to go, so its stillness before came from the pause.
  EXPECT_NE(resumed, start);
  follower->Dispose();
  EXPECT_EQ(CentreAfter(1), resumed);
}

}  // namespace
