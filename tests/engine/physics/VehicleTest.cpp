/*
 * Drives a vehicle of one hull and two motor wheels over roads made of separate pieces. Each test
 * lays a road, sets the motors or pushes the body, runs the app for some time and compares
 * positions with values that follow from the shapes. The Bumps component counts collisions where
 * it matters what was touched. With wheels of radius 0.36 set 0.45 below the centre, the vehicle
 * rests at a height of about 0.81.
 */
#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/physics/WheelJoint.h"
#include "support/TestApp.h"

namespace {

// The wheel's radius is 0.36: 1593 degrees are 27.8 radians, and 27.8 * 0.36 is 10.
constexpr float kCruise = 1593;  // Degrees per second, which make 10 units per second.

// The each list makes one wheel for every point and puts the point in place of $it. Child 0 is the
// wheel at the back and child 1 the one at the front.
constexpr std::string_view kVehicle = R"(
tag: Player
position: [2, 1]
RigidBody: {mass: 10, inertia: 12, angularDamping: 4, centreOfMass: [0, -0.5]}
PolygonCollider:
  points: [[-1.25, -0.4], [1.25, -0.4], [1.6, 0], [0.96, 0.6], [0, 0.85], [-0.96, 0.6], [-1.6, 0]]
  material: {friction: 0}
children:
  Wheel$(n):
    each: [[-1.15, -0.45], [1.15, -0.45]]
    tag: Wheel
    position: $it
    RigidBody: {mass: 1.5}
    CircleCollider: {radius: 0.36, material: {friction: 1.5}}
    WheelJoint: {}
)";

/// Counts what its object's collider meets.
class Bumps : public Component {
 public:
  std::vector<std::string> entered;
  int exited = 0;

 protected:
  void WhenCollisionEntered(const Collision& collision) override {
    entered.push_back(collision.other.Owner().Tag());
  }
  void WhenCollisionExited(const Collision& /*collision*/) override { ++exited; }
};

class VehicleTest : public testing::Test {
 protected:
  void LayRoad(int pieces, std::string_view line) {
    for (int piece = 0; piece < pieces; ++piece) {
      // Pieces are 20 long and laid end to end from x = 0. Doubled braces come out as single ones;
      // the line is passed as an argument, so its own braces stay as they are.
      app.Spawn(fmt::format("{{tag: Ground, position: [{}, 0], Polyline: {}, EdgeCollider: {{}}}}",
                            piece * 20, line));
    }
  }

  void LayFlatRoad() { LayRoad(10, "{points: [[0, 0], [5, 0], [10, 0], [15, 0], [20, 0]]}"); }

  void Drive(float speed) const {
    // The sign is turned because a wheel rolling towards larger x spins clockwise, which is the
    // negative direction.
    for (const Ref<WheelJoint>& joint : vehicle->FindAllInChildren<WheelJoint>()) {
      joint->SetMotor({-speed, 9000});
    }
  }

  TestApp app;
  Ref<GameObject> vehicle = app.Spawn(kVehicle);
  Ref<RigidBody> body = vehicle->Find<RigidBody>();
};

TEST_F(VehicleTest, CruisesOverSeamsByTheSameDistanceInEveryFrame) {
  LayFlatRoad();
  const Ref<Bumps> wheel = vehicle->Child(0).Add<Bumps>();
  Drive(kCruise);
  app.Advance(3);
  while (vehicle->Position().x < 150) {
    const float before = vehicle->Position().x;
    app.Step();
    // This also ends the loop if the vehicle gets stuck: it would then cover 0 units per second
    // and never reach 150.
    ASSERT_NEAR((vehicle->Position().x - before) / TestApp::kFrame, 10, 0.1F) << "at " << before;
    ASSERT_NEAR(vehicle->Position().y, 0.8F, 0.05F);
    ASSERT_NEAR(vehicle->Child(1).LocalPosition().x, 1.15F, 0.02F);
  }
  // The back wheel runs from 0.85 to about 149, over the pieces that begin at 0, 20 and so on to
  // 140. These are 8, and it has left all but the last.
  EXPECT_EQ(wheel->entered.size(), 8U) << "once for each piece of road, not for each of its edges";
  EXPECT_EQ(wheel->exited, 7);
}

TEST_F(VehicleTest, TakesSmoothHillsWithThePedalDown) {
  LayRoad(12, "{smooth: true, points: [[0, 0], [2, 0], [10, 1], [18, 0], [20, 0]]}");
  Drive(2 * kCruise);
  EXPECT_TRUE(app.AdvanceUntil([&] { return vehicle->Position().x > 200; }, 18));
  // Below 0 it would have fallen through the road, and at 60 degrees or more it would be tipping
  // over.
  EXPECT_GT(vehicle->Position().y, 0);
  EXPECT_LT(std::abs(vehicle->Angle()), 60);
}

TEST_F(VehicleTest, JumpsFromOneStepOfForceAndLandsOnItsWheels) {
  LayFlatRoad();
  // The vehicle is spawned a little above its resting height and settles first.
  app.Advance(1);
  body->AddForce({0, 2300});
  // Forces given before the same step add up to 4600. They act for that step alone, so the vehicle
  // comes down again.
  body->AddForce({0, 2300});
  app.Advance(0.7F);
  EXPECT_NEAR(vehicle->Position().y, 3.3F, 0.25F);
  app.Advance(2);
  EXPECT_NEAR(vehicle->Position().y, 0.8F, 0.05F);
}

TEST_F(VehicleTest, FollowsScalingMovingAndSwitchingByGameCode) {
  LayFlatRoad();
  app.Advance(0.5F);
  vehicle->SetLocalScale(1.5F);
  vehicle->SetPosition(Vec2(50, 4));
  app.Advance(0.1F);
  vehicle->SetActive(false);
  app.Advance(1);
  vehicle->SetActive(true);
  app.Advance(3);
  EXPECT_NEAR(vehicle->Position().x, 50, 0.1F);
  // The scale applies to the wheels and their places too: 1.5 * 0.81 is about 1.2.
  EXPECT_NEAR(vehicle->Position().y, 1.2F, 0.05F);
  EXPECT_NEAR(vehicle->Child(1).Position().x - vehicle->Position().x, 1.15F * 1.5F, 0.02F);
}

TEST_F(VehicleTest, ACrateThatMeetsOnlyWheelsIsKnockedAwayWithoutTouchingTheHull) {
  LayFlatRoad();
  // The crate names what it meets, and the hull's tag, Player, is not on the list. Only the wheels
  // can push it.
  const Ref<GameObject> crate = app.Spawn(
      "{tag: Crate, position: [20, 0.5], RigidBody: {mass: 0.2}, "
      "BoxCollider: {meets: [Wheel, Ground]}}");
  const Ref<Bumps> hull = vehicle->Add<Bumps>();
  Drive(kCruise);
  app.Advance(5);
  EXPECT_THAT(hull->entered, testing::Not(testing::Contains("Crate")));
  EXPECT_GT(crate->Position().x, 21);
  EXPECT_GT(vehicle->Position().x, 30);
}

}  // namespace
