/*
 * Watches the driver's reactions during a real run, through the name of the animation on track 1
 * and the count of sounds played. The pedal, a zone on the road, the vehicle's return and a tunnel
 * each set off a reaction.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "run/DriveTest.h"
#include "run/players/PlayersController.h"
#include "run/players/SittingNuro.h"

namespace {

class DriverTest : public DriveTest {
 protected:
  static GameObject& Driver() { return *SittingNuro::Instance->Nuro(); }
  static std::string Emotion() { return Driver().Find<SkeletonAnimation>()->Current(1)->Name(); }
};

TEST_F(DriverTest, ShowsOneEmotionAtATimeAndRestsASecondAfterIt) {
  StartRun();
  EXPECT_EQ(Driver().Find<SkeletonAnimation>()->Skin(), "forest");
  EXPECT_EQ(Emotion(), "car-idle");

  app.Tap("Pedal");
  EXPECT_EQ(Emotion(), "car-fun");
  ASSERT_TRUE(app.AdvanceUntil([] { return Emotion() == "car-idle"; }, 2));
  // At 0.8 seconds after the last emotion a press is still ignored. By the release, 1.1 seconds
  // have passed and the driver reacts again; the single "whee" below belongs to the first tap.
  app.Advance(0.8F);
  app.Press("Pedal");
  EXPECT_EQ(Emotion(), "car-idle");

  app.Advance(0.3F);
  app.Release();
  EXPECT_EQ(Emotion(), "car-stop");
  EXPECT_EQ(Playback::TimesPlayed("sounds/driver/whee"), 1);
  EXPECT_EQ(Playback::TimesPlayed("sounds/driver/phew"), 1);
}

TEST_F(DriverTest, ReactsToAZoneOfTheTrack) {
  StartRun();
  DriveThrough("ActiveEmotion: car-wave");
  EXPECT_EQ(Emotion(), "car-wave");
}

TEST_F(DriverTest, ComesBackWithTheVehicleAndCheers) {
  StartRun();
  Car().SetActive(false);
  EXPECT_FALSE(Driver().IsActiveSelf());
  EXPECT_FALSE(Playback::IsPlaying("sounds/run/engine-car"));

  // The vehicle was switched off above, and handing over a new player object brings it back near
  // that object, with the driver active and at full scale.
  World::Find<PlayersController>()->SetPlayer(*app.Spawn("position: [-15, 2]"));
  app.Advance(1);
  EXPECT_TRUE(Driver().IsActive());
  EXPECT_EQ(Driver().LocalScale(), Vec3(1));
  EXPECT_EQ(Playback::TimesPlayed("sounds/driver/whee"), 1);
  EXPECT_NEAR(Car().Position().x, -10, 5);
}

TEST_F(DriverTest, ATunnelThatOnlyTheDriverReachesEchoesAndSurprisesWithoutAWord) {
  StartRun();
  const Ref<GameObject> roof =
      app.Spawn("{tag: Tunnel, BoxCollider: {size: [2, 1], trigger: true}}");
  roof->SetPosition(Vec2(Car().Position().x + 4, 3));
  // The roof spans heights 2.5 to 3.5. This tall trigger lets the driver touch it, so the echo has
  // to come from the driver's contact.
  const Ref<BoxCollider> reach = Driver().Add<BoxCollider>();
  reach->SetSize({1, 5});
  reach->SetTrigger(true);
  ASSERT_TRUE(app.AdvanceUntil([] { return Emotion() == "car-fun"; }, 1));
  EXPECT_EQ(Playback::TimesPlayed("sounds/run/tunnel"), 1);
  EXPECT_EQ(Playback::TimesPlayed("sounds/driver/whee"), 0);
}

}  // namespace
