/*
 * Plays whole runs through the controls and watches the vehicle from outside: its speed, position,
 * sounds, shadow and particles. Each test starts a run itself, since some choose the vehicle or
 * save a colour beforehand. Time passes only when the app is advanced, so the waits are chosen
 * around the fades and jumps they cover. Sound counts add up over a test, which makes the order of
 * the checks matter.
 */
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "run/DriveTest.h"
#include "run/controls/GasAndPedalUI.h"
#include "run/vehicle/DriveCar.h"
#include "run/vehicle/Jump.h"
#include "services/progress/SaveProfil.h"

namespace {

using VehicleTest = DriveTest;

constexpr auto kFastEngine = "sounds/run/engine-car-fast";

TEST_F(VehicleTest, RollsAloneAndTwiceAsFastWhileThePedalIsHeld) {
  StartRun();
  EXPECT_NEAR(Speed(), 10, 0.3);
  EXPECT_TRUE(Playback::IsPlaying("sounds/run/engine-car"));

  app.Press("Pedal");
  // The vehicle needs time to gain speed, and the same again after the release to lose it.
  app.Advance(1.2F);
  EXPECT_NEAR(Speed(), 19.7, 0.5);
  EXPECT_TRUE(Playback::IsPlaying(kFastEngine));

  app.Release();
  app.Advance(1.2F);
  EXPECT_NEAR(Speed(), 10, 0.5);
  EXPECT_FALSE(Playback::IsPlaying(kFastEngine));
}

TEST_F(VehicleTest, APedalThatIsHiddenUnderTheFingerLetsGo) {
  StartRun();
  app.Press("Pedal");
  // The finger is never lifted here, so hiding alone has to end the press and with it the fast
  // engine sound.
  GasAndPedalUI::Instance->Hide();
  app.Advance(1.1F);
  EXPECT_FALSE(World::FindObject("Pedal"));
  EXPECT_FALSE(Playback::IsPlaying(kFastEngine));
}

TEST_F(VehicleTest, ControlsThatAreShownWhileTheyLeaveStay) {
  StartRun();
  GasAndPedalUI::Instance->Hide();
  app.Advance(0.5F);
  // The controls are still leaving at this point. The wait that follows outlasts the rest of their
  // departure, so a hide that was not called off would show.
  GasAndPedalUI::Instance->Show();
  app.Advance(1.1F);
  EXPECT_TRUE(TestApp::CanTouch(*World::FindObject("Pedal")));
}

TEST_F(VehicleTest, JumpsOnceLeavesItsShadowBehindAndLandsWithAThud) {
  StartRun();
  // Landings are counted from here, so that any thud from the start of the run does not matter.
  const int landings = Playback::TimesPlayed("sounds/run/landing");
  const Ref<SpriteRenderer> shadow = Car().FindChild("Shadow/Blot")->Find<SpriteRenderer>();
  app.Tap("Jump");
  app.Advance(0.6F);
  EXPECT_GT(Car().Position().y, 3);
  EXPECT_FALSE(shadow->IsEnabled());

  // A second tap in mid-air must not jump again, which the single jump sound below proves.
  app.Tap("Jump");
  ASSERT_TRUE(app.AdvanceUntil([] { return !Car().Find<Jump>()->IsJumping(); }, 2));
  app.Advance(0.3F);
  EXPECT_EQ(Playback::TimesPlayed("sounds/run/jump"), 1);
  EXPECT_EQ(Playback::TimesPlayed("sounds/run/landing"), landings + 1);
  EXPECT_TRUE(shadow->IsEnabled());
}

TEST_F(VehicleTest, TheLastItemTakesJumpingAway) {
  StartRun();
  GameState::Instance->Add();
  GameState::Instance->Add();
  EXPECT_TRUE(World::FindObject("Jump"));

  GameState::Instance->Add();
  // Called directly, past the button, to show that the jump itself is refused too and not just its
  // control.
  Car().Find<Jump>()->JumpS();
  EXPECT_FALSE(World::FindObject("Jump"));
  EXPECT_EQ(Playback::TimesPlayed("sounds/run/jump"), 0);
}

TEST_F(VehicleTest, SpeedStepsBeyondTheTableMustBeTakenBack) {
  StartRun();
  const Ref<DriveCar> car = Car().Find<DriveCar>();
  const Ref<WheelJoint> wheel = Car().FindInChildren<WheelJoint>();
  // The motor turns faster towards the negative, so each step up lowers this number and the extras
  // are subtracted from it.
  const float slowest = wheel->GetMotor().speed;
  for (int step = 0; step < 12; ++step) {
    car->SpeedsUp();
  }
  // Twelve steps are counted but the speed ends at ten, 1000 above the slowest. Taking back one
  // and two leaves 11 and 10, still 1000, and the third leaves 9, which is 900.
  for (const float extra : {1000.0F, 1000.0F, 900.0F}) {
    car->SpeedsDown();
    EXPECT_FLOAT_EQ(wheel->GetMotor().speed, slowest - extra);
  }
}

TEST_F(VehicleTest, StandsStillForTheDevelopersPause) {
  StartRun();
  GameState::Instance->ForcePause();
  app.Advance(0.5F);
  EXPECT_NEAR(Speed(), 0, 0.05);

  // The same call switches the pause off again, and the vehicle has to get back to its rolling
  // speed unaided.
  GameState::Instance->ForcePause();
  app.Advance(1.5F);
  EXPECT_NEAR(Speed(), 10, 0.3);
}

TEST_F(VehicleTest, DrivesOnAfterFallingThroughTheRoadOrLandingOnItsRoof) {
  StartRun();
  Car().SetPosition(Vec2(Car().Position().x, -3));
  // Coming back above the road is fatal if it fails, as the second half needs a vehicle that can
  // drive.
  ASSERT_TRUE(app.AdvanceUntil([] { return Car().Position().y > 5; }, 3));

  Car().SetAngle(170);
  // All three must hold at once: wheels down, less than 10 degrees of tilt either way, and nearly
  // the rolling speed of 10. A vehicle sliding on its roof would fail the second.
  const auto isDriving = [] {
    return !Car().Find<Jump>()->IsJumping() && std::abs(Car().Angle()) < 10 && Speed() > 9;
  };
  EXPECT_TRUE(app.AdvanceUntil(isDriving, 6));
}

TEST_F(VehicleTest, WaterSplashesAndTunnelsEcho) {
  StartRun();
  DriveThrough("tag: Water");
  EXPECT_GT(Playback::TimesPlayed("sounds/run/splash"), 0);
  EXPECT_EQ(Playback::TimesPlayed("sounds/driver/whoa"), 1);
  EXPECT_GT(Car().FindChild("Splash2")->Find<ParticleSystem>()->ParticleCount(), 0);

  DriveThrough("tag: Tunnel");
  EXPECT_GT(Playback::TimesPlayed("sounds/run/tunnel"), 0);

  // This piece of ground must stay silent, and it has to come before the other ground, whose
  // impact would spoil the count of zero.
  DriveThrough("tag: Ground, name: Road right");
  EXPECT_EQ(Playback::TimesPlayed("sounds/run/impact"), 0);
  DriveThrough("tag: Ground");
  EXPECT_GT(Playback::TimesPlayed("sounds/run/impact"), 0);
}

TEST_F(VehicleTest, TheSavedVehicleComesInItsSavedColour) {
  // Vehicle 1 gets colour 2 before the run starts, so the run builds it from the saved choice: the
  // school bus in blue.
  SaveProfil::SaveColor(1, 2);
  StartRun(1);
  EXPECT_EQ(Car().FindChild("body")->Find<SpriteRenderer>()->GetSprite()->Address(),
            "vehicles/school-bus/school-bus#body@blue");
}

TEST_F(VehicleTest, AVehicleThatDoesNotExistCountsAsTheFirst) {
  StartRun(99);
  EXPECT_EQ(Car().Name(), "roadster");
}

TEST_F(VehicleTest, TheColliderAtTheDriversPlaceHearsTunnelsButNoBumps) {
  StartRun();
  // A stand-alone collider, high above the road so that nothing of the track touches it. Being
  // kinematic it stays at its place, where both triggers below overlap it.
  app.Spawn(R"(
    tag: Player
    position: [0, 100]
    Jump: {}
    RigidBody: kinematic
    BoxCollider: {size: 1}
    Triger: {_vehicleObject: ., _nuro: true})");
  for (const char* tag : {"Ground", "Tunnel"}) {
    app.Spawn(fmt::format(
        "{{tag: {}, position: [0, 100], BoxCollider: {{size: 1, trigger: true}}}}", tag));
  }
  app.Step(5);
  EXPECT_EQ(Playback::TimesPlayed("sounds/run/impact"), 0);
  EXPECT_EQ(Playback::TimesPlayed("sounds/run/tunnel"), 1);
}

}  // namespace
