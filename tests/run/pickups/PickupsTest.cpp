/*
 * Checks how coins and mission items are created, laid out by chunks, collected and returned to
 * their pools, and when a magnet, coin formations and loose objects disappear. A plain kinematic
 * box takes the vehicle's place as CommonCamera::Car, so nothing moves it but the test. Pickups
 * are observed through the world searches and the coin counter, and pooling through the identity
 * of the objects handed out.
 */
#include <gmock/gmock.h>

#include "engine/audio/Playback.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "run/camera/CommonCamera.h"
#include "run/chunks/ChunkItemSpawner.h"
#include "run/pickups/Items.h"
#include "services/progress/Variables.h"
#include "support/BootGame.h"

namespace {

class PickupsTest : public testing::Test {
 protected:
  PickupsTest() {
    BootGame(app);
    app.Spawn("from: run/track/rig");
  }

  void SpawnVehicleAt(Vec2 place) {
    CommonCamera::Car = app.Spawn("{tag: Player, RigidBody: kinematic, BoxCollider: {size: 1}}");
    CommonCamera::Car->SetPosition(place);
  }

  Ref<ChunkItemSpawner> SpawnChunk(std::string_view name) {
    return app.Spawn(fmt::format("{{from: run/chunks/{}, with: {{world: forest}}}}", name))
        ->Find<ChunkItemSpawner>();
  }

  /// Where the pickups of that class lie just above the level road.
  template <class T>
  static std::vector<float> Row() {
    std::vector<float> row;
    for (const Ref<T>& pickup : World::FindAll<T>()) {
      // Only pickups at road height count. Rounding to two decimals lets the tests compare with
      // literals such as 6.25, and sorting makes the result independent of the search order.
      if (Approximately(pickup->Owner().Position().y, 0.7F)) {
        row.push_back(std::round(pickup->Owner().Position().x * 100) / 100);
      }
    }
    std::ranges::sort(row);
    return row;
  }

  TestApp app;
};

TEST_F(PickupsTest, ACollectedCoinCountsOnceAndIsUsedAgain) {
  const Ref<GameObject> coin = Items::Instance->Create(nullptr, false);
  SpawnVehicleAt({0, 0});
  app.Advance(0.3F);
  EXPECT_EQ(*Variables::CoinsPerLevel, 1);
  EXPECT_EQ(Playback::TimesPlayed("sounds/run/coin-1"), 1);
  EXPECT_FALSE(coin->IsActive());

  coin->Find<Coin>()->ReturnToPool();
  EXPECT_EQ(Items::Instance->Create(nullptr, false), coin);
  EXPECT_EQ(coin->LocalScale(), Vec3(1));
  // The pool's one free coin is already out again, so this call has to make a new one. The vehicle
  // still stands at the origin and collects both, which takes the counter from 1 to 3.
  EXPECT_NE(Items::Instance->Create(nullptr, false), coin);
  app.Advance(0.3F);
  EXPECT_EQ(*Variables::CoinsPerLevel, 3);

  // Destroys the coins without telling the pool, which must still hand out a live one afterwards.
  for (const Ref<Coin>& free : World::FindAll<Coin>(Search::All)) {
    free->Owner().DestroyNow();
  }
  EXPECT_TRUE(Items::Instance->Create(nullptr, false)->IsActive());
}

TEST_F(PickupsTest, ARowLeavesRoomAroundItsMissionItemAndGoesBackToThePools) {
  const Ref<ChunkItemSpawner> spawner = SpawnChunk("meadow");
  spawner->SpawnItems(true);
  // The row has nine places, 2.5 apart, from 1.25 to 21.25. With the mission item at 11.25, its
  // neighbours at 8.75 and 13.75 stay empty, which leaves seven; without it all nine hold coins.
  EXPECT_THAT(Row<Coin>(), testing::ElementsAre(1.25, 3.75, 6.25, 11.25, 16.25, 18.75, 21.25));
  EXPECT_THAT(Row<MissionItem>(), testing::ElementsAre(11.25));
  spawner->ReleaseItems();
  EXPECT_TRUE(World::FindAll<Coin>().empty());
  spawner->SpawnItems(false);
  EXPECT_EQ(Row<Coin>().size(), 9);
}

TEST_F(PickupsTest, FixedPlacesNeverHoldTheMissionItem) {
  SpawnChunk("ramp")->SpawnItems(true);
  EXPECT_EQ(World::FindAll<Coin>().size(), 11);
  EXPECT_FALSE(World::Find<MissionItem>());
}

TEST_F(PickupsTest, AMagnetBringsInTheCoinsAboveTheRoadUntilItIsSpent) {
  SpawnChunk("magnet");
  SpawnVehicleAt({0, 0.8F});
  for (int frame = 0; frame < 200; ++frame) {
    // A step of 0.17 is far less than the box's size of 1, so successive positions overlap and no
    // pickup on the way is jumped over.
    CommonCamera::Car->SetPosition(Vec2(0.17F * static_cast<float>(frame), 0.8F));
    app.Step();
  }
  EXPECT_EQ(*Variables::CoinsPerLevel, 26);
  app.Advance(2);
  EXPECT_FALSE(World::FindObject("Magnet"));
}

TEST_F(PickupsTest, FormationsAndLooseThingsGoWhenTheCameraHasLeftThemBehind) {
  SpawnChunk("coin-heart");
  SpawnChunk("crates");
  const Ref<GameObject> camera = app.Spawn("from: run/track/camera-rig");
  app.Advance(1);
  EXPECT_TRUE(World::Find<Coin>() && World::FindObjectWithTag("Loose"));
  for (int x = 0; x < 70; ++x) {
    camera->SetPosition(Vec2(x, 3));
    app.Step(2);
  }
  EXPECT_FALSE(World::Find<Coin>() || World::FindObjectWithTag("Loose"));
}

TEST_F(PickupsTest, ThePoolIgnoresASecondReturnAndSkipsWhatWasDestroyed) {
  const Ref<GameObject> place = app.Spawn("name: Place");
  const auto pool = Make<ObjectPool<Coin>>(Assets::Load<Template>("run/pickups/coin"), place);
  const Ref<Coin> first = pool->Get(place);
  first->ReturnToPool();
  // If the second return were stored too, the next two calls of Get would both give `first`.
  first->ReturnToPool();
  EXPECT_EQ(pool->Get(place), first);
  const Ref<Coin> second = pool->Get(place);
  EXPECT_NE(second, first);

  first->ReturnToPool();
  second->ReturnToPool();
  // Destroyed after its return, so Get must pass over it and give `first`.
  second->Owner().DestroyNow();
  EXPECT_EQ(pool->Get(place), first);

  first->ReturnToPool();
  pool->Dispose();
  // Dispose has let go of the returned coin, so it must not come back.
  EXPECT_NE(pool->Get(place), first);
}

TEST_F(PickupsTest, AFormationMayBeLaidOutWithMarkers) {
  app.Spawn(R"(
    ItemGroup: {_onValidate: true, _coin: [A, B]}
    children: {A: {position: [1, 0.7]}, B: {position: [4, 0.7]}})");
  app.Step();
  EXPECT_THAT(Row<Coin>(), testing::ElementsAre(1, 4));
}

}  // namespace
