#include <limits>

#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/RigidBody.h"
#include "playtest/Playthrough.h"
#include "run/camera/CommonCamera.h"
#include "run/camera/FollowingCamera.h"
#include "run/chunks/Chunk.h"
#include "support/BootGame.h"

// Each run should look like a picture: sky above, a strip of ground below, with the road a quarter
// of the way up, and the whole vehicle in sight, on either road height, off a ramp and in a loop.
namespace {

/// The vehicle's origin above the road it stands on, and how far it reaches above and below that.
constexpr float kStandingHeight = 0.81F;
constexpr float kReachAbove = 2.4F;
constexpr float kReachBelow = 0.9F;
constexpr float kLoopRadius = 4;
constexpr float kLoopTopWithItsRim = 8.5F;
constexpr float kLowest = std::numeric_limits<float>::lowest();

const std::array kShapes{Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)};

/// What a run showed, frame by frame.
struct Framing {
  /// Of the level road under a vehicle that drives on it, as a share of the view's height.
  float highestRoad = 0;
  float lowestRoad = 1;
  int framesAboveTheLowerRoad = 0;
  int framesInLoops = 0;
  float highestVehicle = kLowest;
  /// The least room that the vehicle had to the view's top and bottom, and a loop to its top.
  float roomAbove = kInfinity;
  float roomBelow = kInfinity;
  float roomAboveLoop = kInfinity;
  /// The most that the view's bottom came above a loop's road.
  float loopRoadHidden = kLowest;

  void Watch(float road, bool onRoad) {
    const Rect view = Camera::Main()->View();
    const Vec2 car = CommonCamera::Car->Position();
    highestVehicle = std::max(highestVehicle, car.y);
    roomAbove = std::min(roomAbove, view.max.y - (car.y + kReachAbove));
    roomBelow = std::min(roomBelow, car.y - kReachBelow - view.min.y);
    if (*CommonCamera::CarTrick) {
      ++framesInLoops;
      roomAboveLoop = std::min(roomAboveLoop, view.max.y - (road + kLoopTopWithItsRim));
      loopRoadHidden = std::max(loopRoadHidden, view.min.y - road);
    } else if (onRoad) {
      const float share = (road - view.min.y) / view.Height();
      highestRoad = std::max(highestRoad, share);
      lowestRoad = std::min(lowestRoad, share);
      framesAboveTheLowerRoad += road > 0 ? 1 : 0;
    }
  }

  void ExpectWellFramed() const {
    ExpectRoadFramed();
    ExpectVehicleAndLoopsFramed();
  }

  void ExpectRoadFramed() const {
    EXPECT_LT(highestRoad, 1.0F / 3);
    EXPECT_GT(lowestRoad, 0);
    // It had all that is to be framed.
    EXPECT_GT(framesAboveTheLowerRoad, 30);
  }

  void ExpectVehicleAndLoopsFramed() const {
    EXPECT_GT(roomAbove, 0);
    EXPECT_GT(roomBelow, 0);
    EXPECT_GT(roomAboveLoop, 0);
    EXPECT_LT(loopRoadHidden, -0.5F);
    EXPECT_GT(framesInLoops, 30);
  }
};

/// One stretch of a drawn drive: where the vehicle is at each distance along it, from its start.
struct Leg {
  float length;
  std::function<Vec2(float)> place;
  bool flying = false;
  bool trick = false;
  /// The camera comes to the vehicle from where the scene left it.
  bool settling = false;

  /// The road under the vehicle, where it drives on the road.
  std::optional<float> Road(float d) const {
    if (flying || trick || settling) {
      return {};
    }
    return place(d).y - kStandingHeight;
  }
};

// The vehicle is led along the road at full speed, where the view is widest, up to the upper
// road and down again, off a ramp as high as the pedal and the jump button take it, and round a
// loop. The road stays low in the view all the way, on the slopes and where they end as well.
TEST(RunFraming, TheContentsCameraFramesEveryStretchOfRoadAtEveryShape) {
  constexpr float kSpeed = 20;
  constexpr float kJumpTop = 16;
  constexpr float kSlope = 24;
  // As long as a vehicle is in the air that rises so high.
  constexpr float kFlight = 70;
  constexpr float kRound = 20;
  constexpr float kStep = kSpeed * TestApp::kFrame;
  const auto road = [](float from, float to, float length) {
    return [=](float d) { return Vec2(d, from + ((to - from) * d / length) + kStandingHeight); };
  };
  const auto jump = [](float d) {
    const float u = (2 * d / kFlight) - 1;
    return Vec2(d, kStandingHeight + ((kJumpTop - kStandingHeight) * (1 - (u * u))));
  };
  const auto loop = [](float d) {
    const float turn = d / kRound * 2 * glm::pi<float>();
    const float radius = kLoopRadius - kStandingHeight;
    return Vec2(radius * std::sin(turn), kLoopRadius - (radius * std::cos(turn)));
  };
  const std::vector<Leg> legs{
      {.length = 20, .place = road(0, 0, 20), .settling = true},
      {.length = 30, .place = road(0, 0, 30)},
      {.length = kSlope, .place = road(0, 4, kSlope)},
      {.length = 40, .place = road(4, 4, 40)},
      {.length = kSlope, .place = road(4, 0, kSlope)},
      {.length = 30, .place = road(0, 0, 30)},
      {.length = kFlight, .place = jump, .flying = true},
      {.length = 30, .place = road(0, 0, 30)},
      {.length = kRound, .place = loop, .trick = true},
      {.length = 20, .place = road(0, 0, 20)},
  };
  for (const Vec2& size : kShapes) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    TestApp app({.screen = {.size = size, .dpi = 160}});
    BootGame(app);
    const Ref<GameObject> car = app.Spawn("{position: [0, 0.81], RigidBody: kinematic}");
    const Ref<RigidBody> body = car->Find<RigidBody>();
    body->SetVelocity({kSpeed, 0});
    CommonCamera::Car = car;
    const Ref<Camera> camera = app.Spawn("Camera: {}")->Find<Camera>();
    const auto follower = Make<FollowingCamera>(camera, Assets::Load<CameraSettings>("run/camera"));
    follower->Initialize();
    Framing framing;
    float start = 0;
    for (const Leg& leg : legs) {
      CommonCamera::CarTrick = leg.trick;
      for (float d = 0; d < leg.length; d += kStep) {
        car->SetPosition(Vec2(start, 0) + leg.place(d));
        body->SetVelocity((leg.place(d + kStep) - leg.place(d)) / TestApp::kFrame);
        app.Step();
        framing.Watch(leg.Road(d).value_or(0), leg.Road(d).has_value());
      }
      start += leg.place(leg.length).x;
    }
    framing.ExpectWellFramed();
    EXPECT_GE(framing.highestVehicle, kJumpTop - 0.1F);
    follower->Dispose();
  }
}

Ref<Chunk> ChunkUnder(float x) {
  for (const Ref<Chunk>& chunk : World::FindAll<Chunk>()) {
    if (chunk->AnchorStart->Position().x <= x && x < chunk->AnchorEnd->Position().x) {
      return chunk;
    }
  }
  return {};
}

/// The height of a chunk's road at that x.
float RoadOf(const Chunk& chunk, float x) {
  const GameObject& road = *chunk.Owner().FindChild("Road");
  const Vec2 origin(road.Position());
  const std::vector<Vec2>& points = road.Find<EdgeCollider>()->Points();
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = origin + points[i - 1];
    const Vec2 to = origin + points[i];
    if (from.x <= x && x <= to.x) {
      return Lerp(from.y, to.y, InverseLerp(from.x, to.x, x));
    }
  }
  return chunk.AnchorStart->Position().y;
}

// The same on a real track, driven by a child who works both buttons.
TEST(RunFraming, ARealRunIsWellFramedAtEveryShape) {
  for (const Vec2& size : kShapes) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    TestApp app({.seed = 5, .screen = {.size = size, .dpi = 160}});
    BootGame(app);
    Framing framing;
    const auto watch = [&] {
      const GameObject& car = **CommonCamera::Car;
      const Ref<Chunk> under = ChunkUnder(car.Position().x);
      if (!car.IsActive() || !under) {
        return;
      }
      const float road = RoadOf(*under, car.Position().x);
      framing.Watch(road, car.Position().y < road + kStandingHeight + 0.2F);
    };
    Playthrough player(
        [&] {
          app.Step();
          if (CommonCamera::Car) {
            watch();
          }
        },
        {.world = PackType::Forest, .style = DriveStyle::Mash, .seed = 5});
    player.Start();
    player.Drive();
    framing.ExpectWellFramed();
  }
}

}  // namespace
