/*
 * Drives the jump at three levels: taps on the button, a bare probe whose velocity reveals the
 * jump force, and the whole vehicle thrown into the air. The fixture starts a run first, so the
 * controller instance and the car exist in each test.
 */
#include "run/DriveTest.h"
#include "run/controls/JumpController.h"
#include "run/vehicle/Jump.h"

namespace {

class JumpTest : public DriveTest {
 protected:
  JumpTest() { StartRun(); }

  static Jump& TheJump() { return *Car().Find<Jump>(); }

  /// Puts the whole vehicle in the air, rising at that speed.
  void Throw(float height, float upwards) {
    Car().SetPosition(Vec2(Car().Position().x, height));
    // All bodies get the same velocity, so that no part joined to the vehicle holds the others
    // back.
    for (const Ref<RigidBody>& body : Car().FindAllInChildren<RigidBody>()) {
      body->SetVelocity({0, upwards});
    }
    app.Step(3);
  }
};

TEST_F(JumpTest, TheButtonIsLockedForAMomentAfterEachPress) {
  int requests = 0;
  JumpController::Instance->OnJump.Subscribe(App::Current(), [&] { ++requests; });
  const Vec2 button = ScreenSpot("Jump").Point();
  app.Tap(button);
  app.Advance(0.2F);
  app.Tap(button);
  EXPECT_EQ(requests, 1);
  // This is 0.45 seconds after the first press and 0.25 after the ignored one.
  app.Advance(0.25F);
  app.Tap(button);
  EXPECT_EQ(requests, 2);
}

TEST_F(JumpTest, EachStepAddsFiftyAndStepsBeyondTheTableMustBeTakenBack) {
  const Ref<GameObject> probe = app.Spawn(R"(
    position: [0, 100]
    RigidBody: {mass: 1, gravityScale: 0}
    DriveCar: {enabled: false}
    SoundController: {}
    Jump: {_forceJump: 1200, _rigidbody: [.], _maxJump: 1000})");
  Jump& jump = *probe->Find<Jump>();
  // With mass 1 and no gravity, the velocity gained divided by the length of a physics step is the
  // force. The old velocity and the jumping flag are cleared first, so that each measurement
  // starts alike.
  const auto force = [&] {
    probe->Find<RigidBody>()->SetVelocity({});
    jump.SetJumping(false);
    jump.JumpS();
    app.Step(3);
    return probe->Find<RigidBody>()->Velocity().y / Time::kPhysicsStep;
  };
  app.Step();
  EXPECT_NEAR(force(), 1200, 1);

  for (int step = 0; step < 12; ++step) {
    jump.JumpUp();
  }
  // The force stops at 1200 + 10 * 50 = 1700, but all twelve steps count. Taking one back leaves
  // 11, then 10, both still at 1700, and only the third, leaving 9, gives 1650.
  for (const float expected : {1700.0F, 1700.0F, 1650.0F}) {
    jump.JumpDown();
    EXPECT_NEAR(force(), expected, 1);
  }
}

TEST_F(JumpTest, AClimbIsDampedOnlyAboveItsCeilingAndOutsideALoop) {
  const auto speedLeft = [this](float height) {
    Throw(height, 12);
    app.Advance(0.3F);
    return Car().Find<RigidBody>()->Velocity().y;
  };
  EXPECT_GT(speedLeft(5), 7);
  EXPECT_LT(speedLeft(16), 3);
  // The flag stays set on the vehicle, so the damped climb from the same height has to be measured
  // before it.
  TheJump().Loop = true;
  EXPECT_GT(speedLeft(16), 7);
}

TEST_F(JumpTest, AlignmentLevelsOnlyAFlyingVehicle) {
  const auto angleAfterAligning = [] {
    Car().SetAngle(30);
    TheJump().Alignment();
    return Car().Angle();
  };
  // On the ground the call changes nothing; in the air one call takes about one degree off the 30.
  // The ground case comes first, because Throw leaves the vehicle flying.
  EXPECT_NEAR(angleAfterAligning(), 30, 0.01);
  Throw(8, 0);
  EXPECT_NEAR(angleAfterAligning(), 29, 0.05);
}

}  // namespace
