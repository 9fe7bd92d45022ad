#include <limits>

#include "engine/audio/Playback.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Enum.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "run/camera/CommonCamera.h"
#include "run/chunks/Chunk.h"
#include "run/hub/GameState.h"
#include "run/props/TrickMovement.h"
#include "services/progress/Variables.h"
#include "support/BootGame.h"

namespace {

class TrackTest : public testing::Test {
 protected:
  TrackTest() { BootGame(app); }

  void StartRun() {
    app.LoadScene("Gameplay");
    ASSERT_TRUE(app.AdvanceUntil([] { return static_cast<bool>(CommonCamera::Car); }));
    app.Advance(2);
  }

  /// Starts a run in that world, and sets `finished` when it reaches the finish.
  void StartRunToTheFinishIn(PackType world) {
    Variables::CurrentPack = world;
    StartRun();
    finished = false;
    GameState::Instance->OnFinished.Subscribe(*GameState::Instance, [this] { finished = true; });
  }

  /// Starts a run that is made of that chunk alone, and gives the first of them.
  Ref<GameObject> StartRunOf(const std::string& chunk) {
    std::vector<ChunkData>& pool =
        AllServices::Single<IContentProvider>()->GetWorldConfig()->Biome->Chunks;
    pool = {{.CanSpawnItems = true, .Asset = {"run/chunks/" + chunk + "?world=forest"}}};
    StartRun();
    return Chunks().at(3)->Owner();
  }

  /// From left to right.
  static std::vector<Ref<Chunk>> Chunks() { return World::FindAll<Chunk>(); }
  static Vec2 Car() { return CommonCamera::Car->Position(); }

  /// Drives to `x` of the chunk, and gives the greatest height on the way. The chunk may be gone
  /// behind the vehicle before it gets there, so the goal is taken in the world at once.
  float DriveTo(const GameObject& chunk, float x) {
    const float goal = chunk.ToWorld(Vec2{x, 0}).x;
    float highest = 0;
    EXPECT_TRUE(app.AdvanceUntil(
        [&] {
          highest = std::max(highest, Car().y);
          if (*CommonCamera::CarTrick) {
            const Rect view = Camera::Main()->View();
            highestFloor = std::max(highestFloor, view.min.y);
            lowestCeiling = std::min(lowestCeiling, view.max.y);
          }
          return Car().x > goal;
        },
        15));
    return highest;
  }

  /// The nearest water that the vehicle has not yet reached.
  static Vec2 WaterAhead() {
    // Its near end then lies ahead of the vehicle's front.
    constexpr float kAhead = 6;
    std::optional<Vec2> nearest;
    for (const Ref<GameObject>& object : World::AllObjects()) {
      const Vec2 place = object->Position();
      if (object->HasTag("Water") && place.x > Car().x + kAhead &&
          (!nearest || place.x < nearest->x)) {
        nearest = place;
      }
    }
    return nearest.value();
  }

  /// Drives until the vehicle is at `x` in the world.
  void DriveTo(float x) {
    EXPECT_TRUE(app.AdvanceUntil([&] { return Car().x > x; }, 15));
  }

  /// Unbroken road across the view, at one of its two heights, and not much more than that.
  static bool IsRoadSound() {
    const std::vector<Ref<Chunk>> chunks = Chunks();
    Vec2 end = chunks.front()->AnchorStart->Position();
    const bool startsUnseen = end.x < Camera::Main()->View().min.x;
    for (const Ref<Chunk>& chunk : chunks) {
      if (glm::distance(end, Vec2(chunk->AnchorStart->Position())) > 0.01F ||
          (end.y != 0 && end.y != 4)) {
        return false;
      }
      end = chunk->AnchorEnd->Position();
    }
    return startsUnseen && end.x > Camera::Main()->View().max.x && chunks.size() <= 8;
  }

  TestApp app{{.screen = {.size = {2520, 1080}, .dpi = 420}}};
  /// The highest that the bottom of the view came in a loop, and the lowest its top.
  bool finished = false;
  float highestFloor = std::numeric_limits<float>::lowest();
  float lowestCeiling = std::numeric_limits<float>::max();
};

TEST_F(TrackTest, AChildWhoTouchesNothingReachesTheFinishOfEveryWorld) {
  for (const PackType world : EnumValues<PackType>()) {
    SCOPED_TRACE(EnumName(world));
    StartRunToTheFinishIn(world);
    ASSERT_TRUE(app.AdvanceUntil([&] { return finished || !IsRoadSound(); }, 90));
    ASSERT_TRUE(finished);
    EXPECT_EQ(Chunks().back()->Owner().Position().y, 0);
  }
}

TEST_F(TrackTest, TheFinishTakesThePlaceOfUnseenChunksAndComesDownFromTheUpperRoad) {
  StartRun();
  const auto isUpperAhead = [] {
    const float edge = Camera::Main()->View().max.x + 15;
    return std::ranges::any_of(Chunks(), [edge](const Ref<Chunk>& chunk) {
      const Vec2 end = chunk->AnchorEnd->Position();
      return end.y > 0 && end.x > edge + 1 && chunk->AnchorStart->Position().x < edge;
    });
  };
  ASSERT_TRUE(app.AdvanceUntil(isUpperAhead, 60));
  const Ref<Chunk> unseen = Chunks().back();
  GameState::Instance->ForceEndRun();
  app.Advance(0.5F);
  EXPECT_FALSE(unseen);
  EXPECT_TRUE(IsRoadSound());
  EXPECT_EQ(World::FindObject("Arch")->Position().y, 0);
}

TEST_F(TrackTest, TheLoopCarriesTheVehicleRoundAtEitherSpeedWithRoadAndLoopInView) {
  constexpr float kRoadShownBelowItsTop = 0.8F;
  constexpr float kLoopTopWithItsRim = 8.5F;
  constexpr float kRoomAboveIt = 1;
  const Ref<GameObject> first = StartRunOf("loop");
  EXPECT_GT(DriveTo(*first, 27), 7);
  EXPECT_FALSE(*CommonCamera::CarTrick);
  app.Press("Pedal");
  EXPECT_GT(DriveTo(*first, 54), 7);
  EXPECT_FALSE(*CommonCamera::CarTrick);
  EXPECT_EQ(Playback::TimesPlayed("sounds/run/loop"), 2);
  EXPECT_LT(highestFloor, -kRoadShownBelowItsTop);
  EXPECT_GT(lowestCeiling, kLoopTopWithItsRim + kRoomAboveIt);
}

TEST_F(TrackTest, AVehicleThatStallsInTheLoopDropsOutAndDrivesOn) {
  const Ref<GameObject> first = StartRunOf("loop");
  ASSERT_TRUE(app.AdvanceUntil([] { return Car().y > 7; }, 15));
  EXPECT_TRUE(*CommonCamera::CarTrick);
  for (const Ref<RigidBody>& body : World::FindAll<RigidBody>()) {
    body->SetVelocity({});
  }
  DriveTo(*first, 27);
  EXPECT_FALSE(*CommonCamera::CarTrick);
}

TEST_F(TrackTest, AJumpJustBeforeTheLoopNeverStrandsTheVehicleInIt) {
  for (const bool pedal : {false, true}) {
    for (const float takeOff : {-8.0F, -6.0F, -4.0F, -2.0F, 0.0F}) {
      SCOPED_TRACE(testing::Message() << takeOff << (pedal ? " with the pedal" : ""));
      const Ref<GameObject> first = StartRunOf("loop");
      if (pedal) {
        app.Press("Pedal");
      }
      DriveTo(*first, takeOff);
      const int jumps = Playback::TimesPlayed("sounds/run/jump");
      app.Tap("Jump", 1);
      EXPECT_EQ(Playback::TimesPlayed("sounds/run/jump"), jumps + 1);
      DriveTo(*first, 27);
      EXPECT_FALSE(*CommonCamera::CarTrick);
      if (pedal) {
        app.Release();
      }
    }
  }
}

TEST_F(TrackTest, OnlyAVehicleThatIsNotRisingFastEntersTheLoop) {
  for (const auto& [upwards, tricks] : {std::pair{3.0F, false}, {1.0F, true}}) {
    SCOPED_TRACE(upwards);
    const Ref<GameObject> first = StartRunOf("loop");
    // The body then overlaps the loop's low entry.
    CommonCamera::Car->SetPosition(first->ToWorld(Vec2(10, 0.7F)));
    for (const Ref<RigidBody>& body : CommonCamera::Car->FindAllInChildren<RigidBody>()) {
      body->SetVelocity({5, upwards});
    }
    app.Step(2);
    EXPECT_EQ(*CommonCamera::CarTrick, tricks);
  }
}

TEST_F(TrackTest, TheWishingStarPutsTheVehicleOnTheRoadInTheSky) {
  const Ref<GameObject> chunk = StartRunOf("wishing-star");
  DriveTo(*chunk, 20);
  EXPECT_NEAR(Car().y, 4.1F, 0.2F);
  EXPECT_FALSE(chunk->FindChild("Star/Star"));
}

TEST_F(TrackTest, ObstaclesBreakAndACreatureCheersAndThenDances) {
  const Ref<GameObject> chunk = StartRunOf("smash");
  const auto creature = chunk->FindInChildren<SkeletonAnimation>();
  EXPECT_EQ(creature->Current(0)->Name(), "idle");
  DriveTo(*chunk, 15);
  EXPECT_EQ(creature->Current(0)->Name(), "happy");
  EXPECT_FALSE(chunk->FindChild("Breakable1/Whole")->IsActive());
  EXPECT_TRUE(chunk->FindChild("Breakable2/Whole")->IsActive());
  DriveTo(*chunk, 32);
  EXPECT_EQ(creature->Current(0)->Name(), "dance");
}

TEST_F(TrackTest, CratesAreTossedAndLeftBehindWithoutSlowingTheVehicle) {
  const Ref<GameObject> chunk = StartRunOf("crates");
  const Ref<GameObject> crate = chunk->FindChild("Crate6");
  DriveTo(*chunk, 26);
  EXPECT_GT(crate->Position().y, 2.5F);
  EXPECT_GT(CommonCamera::Car->Find<RigidBody>()->Velocity().x, 9);
  DriveTo(*chunk, 45);
  EXPECT_TRUE(!crate || crate->Position().x < Car().x);
}

TEST_F(TrackTest, ABallKnockedOutOfSightIsGoneWhenTheCameraTurnsToTheMiniGame) {
  const Ref<GameObject> chunk = StartRunOf("balls");
  const Ref<GameObject> seen = chunk->FindChild("Ball1");
  const Ref<GameObject> unseen = chunk->FindChild("Ball2");
  seen->SetPosition(Camera::Main()->View().Centre());
  unseen->SetPosition(Vec2(Camera::Main()->View().max.x + 1, 0.5F));
  GameState::Instance->CompleteFinish();
  app.Step();
  EXPECT_TRUE(seen);
  EXPECT_FALSE(unseen);
}

TEST_F(TrackTest, AFlyerRacesAlongItsPathAndStopsAtTheEnd) {
  const Ref<GameObject> chunk = StartRunOf("flypast");
  const Ref<TrickMovement> flyer = chunk->FindInChildren<TrickMovement>();
  int endings = 0;
  flyer->OnEnd.Subscribe(flyer, [&] { ++endings; });
  DriveTo(*chunk, 40);
  EXPECT_EQ(endings, 1);
  EXPECT_NEAR(chunk->ToLocal(flyer->Owner().Position()).x, 35.5F, 0.5F);
  EXPECT_NEAR(flyer->Owner().FindChild("Upright")->LocalToWorld().x.x, 1, 0.05F);
}

TEST_F(TrackTest, EveryEntryIntoWaterSplashesOnceInEveryRun) {
  constexpr const char* kSplash = "sounds/run/splash";
  constexpr int kFordsPerRun = 4;
  // Past the water's far end, with the whole vehicle.
  constexpr float kOutOfTheWater = 6;
  // Every collider of the vehicle has left a thin zone in the water's middle, and the wheels are
  // still in the water.
  constexpr float kPastTheMiddle = 2.2F;
  // The last drops have fallen a second later.
  constexpr float kDropsHaveFallen = kOutOfTheWater + 10;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(testing::Message() << "run " << run);
    StartRunOf("ford");
    const int before = Playback::TimesPlayed(kSplash);
    for (int ford = 1; ford <= kFordsPerRun; ++ford) {
      const Vec2 water = WaterAhead();
      // Something else is left while the vehicle is in the water, and it splashes on.
      app.Spawn("{BoxCollider: {size: [0.6, 4], trigger: true}}")->SetPosition(water);
      DriveTo(water.x + kPastTheMiddle);
      EXPECT_TRUE(Playback::IsPlaying(kSplash)) << "ford " << ford;
      DriveTo(water.x + kOutOfTheWater);
      EXPECT_EQ(Playback::TimesPlayed(kSplash) - before, ford);
      DriveTo(water.x + kDropsHaveFallen);
      EXPECT_FALSE(CommonCamera::Car->FindChild("Splash2")->Find<ParticleSystem>()->IsPlaying());
    }
  }
}

TEST_F(TrackTest, AStartChunkThatIsNoChunkFailsTheRunAndSaysSo) {
  ContentFiles::Define("plank", "name: Plank");
  AllServices::Single<IContentProvider>()->GetWorldConfig()->Biome->StartChunk.Asset = {"plank"};
  app.LoadScene("Gameplay");
  app.Advance(1);
  EXPECT_THAT(app.TakeErrors(), testing::Contains(testing::HasSubstr("plank needs a Chunk")));
  EXPECT_FALSE(World::FindObject("Plank"));
  EXPECT_FALSE(CommonCamera::Car);
}

bool IsFigure(const std::string& picture) {
  return picture == "tall-2" || picture == "medium-1";
}

/// Where each of the world's pictures by the road has come into view; a chunk that is planned ahead
/// may be replaced before it is seen.
void NoteSceneryInView(std::map<std::string, std::set<float>>& places) {
  // A picture sways a little; a twin stands further off.
  constexpr float kSway = 1.5F;
  const Rect view = Camera::Main()->View();
  for (const Ref<SpriteRenderer>& picture : World::FindAll<SpriteRenderer>()) {
    const GameObject& holder = picture->Owner();
    const std::string name = picture->GetSprite() ? picture->GetSprite()->Name() : "";
    if (!holder.IsActive() || !holder.Name().starts_with("Kind") ||
        !picture->Bounds().Overlaps(view) || name.starts_with("buried")) {
      continue;
    }
    std::set<float>& xs = places[name];
    const float x = holder.Position().x;
    if (std::ranges::none_of(xs, [x](float seen) { return std::abs(seen - x) < kSway; })) {
      xs.insert(x);
    }
  }
}

// A world's figures, such as a scarecrow or a snowman, are one of a kind: twins never meet. Nor do
// two of its other pictures stand side by side, such as two apple trees.
TEST_F(TrackTest, NoTwoOfAWorldsFiguresStandCloseTogether) {
  constexpr float kFiguresApart = 20;
  /// Beyond the width of the widest crown.
  constexpr float kOthersApart = 6;
  for (const PackType world : EnumValues<PackType>()) {
    SCOPED_TRACE(EnumName(world));
    StartRunToTheFinishIn(world);
    std::map<std::string, std::set<float>> places;
    ASSERT_TRUE(app.AdvanceUntil(
        [&] {
          NoteSceneryInView(places);
          return finished;
        },
        90));
    EXPECT_FALSE(places.empty());
    for (const auto& [picture, xs] : places) {
      const float apart = IsFigure(picture) ? kFiguresApart : kOthersApart;
      EXPECT_EQ(std::ranges::adjacent_find(xs, [&](float a, float b) { return b - a < apart; }),
                xs.end())
          << picture << ": " << testing::PrintToString(xs);
    }
  }
}

}  // namespace
