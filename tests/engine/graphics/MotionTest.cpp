/*
 * Checks that values, sprites, particles and paths change over time and distance as their content
 * text says. Curves and gradients are parsed and evaluated directly; the other tests spawn objects
 * from text into a fresh TestApp, advance its clock where time matters, and read the components
 * back. Several tests load named content such as foundations/clips/spin, so edits to that content
 * can change their results.
 */
#include "engine/core/Random.h"
#include "engine/graphics/ClipAnimation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Path.h"
#include "engine/graphics/Polyline.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/TestApp.h"

namespace {

TEST(Curve, FollowsItsKeysAndHoldsAtTheEnds) {
  const auto curve =
      ReadValue<Curve>(Node::Parse("[[1, 0], [2, 4, step], [3, 8, in], [5, 0]]", ""));
  // A key's easing shapes the stretch that starts at it: step holds 4 until x = 3, and "in" gives
  // 8 - 8 * 0.5² = 6 at x = 4.
  for (const Vec2& point : std::vector<Vec2>{{0, 0}, {1.25, 1}, {2.9, 4}, {4, 6}, {9, 0}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(point.x), point.y) << point.x;
  }
  const auto gradient = ReadValue<Gradient>(Node::Parse("['#000', '#f00', '#fff']", ""));
  // Three colours sit at 0, 0.5 and 1, so 0.75 is halfway from red to white.
  EXPECT_EQ(gradient.Evaluate(0.75F), (Color{1, 0.5F, 0.5F, 1}));
  EXPECT_THROW(ReadValue<Curve>(Node::Parse("[[1, 0], [0, 1]]", "")), ContentError);
}

TEST(ClipAnimation, PlaysOnTopOfTheRestPoseAndEnds) {
  TestApp app;
  const Ref<GameObject> bird = app.Spawn(R"(
position: [3, 1]
ClipAnimation:
  clip:
    loop: false
    move: [[0, 0, 0, linear], [1, 0, 2]]
    children:
      Wing: {alpha: [1, 0], scale: [1, 3], sprite: [[0.4, run/pickups/pickups#star]]}
children:
  Wing: {scale: 2, SpriteRenderer: run/pickups/pickups#coin}
)");
  const Ref<ClipAnimation> animation = bird->Find<ClipAnimation>();
  const Ref<SpriteRenderer> wing = bird->FindInChildren<SpriteRenderer>();
  app.Advance(0.5F);
  EXPECT_NEAR(bird->Position().y, 2, 0.05);
  EXPECT_NEAR(wing->GetColor().a, 0.5, 0.05);
  EXPECT_EQ(wing->GetSprite()->Name(), "star");
  app.Advance(1);
  EXPECT_FALSE(animation->IsPlaying());
  // Clip values combine with the rest pose: move adds, 1 + 2 = 3, while scale multiplies, 2 * 3 =
  // 6.
  EXPECT_EQ(bird->Position(), Vec3(3, 3, 0));
  EXPECT_EQ(wing->Owner().LocalScale().x, 6);

  // Seek poses the object at once, with no step in between and even after the clip has ended.
  animation->Seek(0.25F);
  EXPECT_FLOAT_EQ(bird->Position().y, 1.5F);
  EXPECT_THROW(app.Spawn("ClipAnimation: {clip: {children: {Tail: {rotate: [0, 9]}}}}"),
               ContentError);
}

TEST(ClipAnimation, Loops) {
  TestApp app;
  const Ref<GameObject> wheel = app.Spawn("ClipAnimation: foundations/clips/spin");
  app.Advance(2.25F);
  EXPECT_NEAR(wheel->LocalAngle(), -90, 7);
}

TEST(ParticleSystem, BurstsOnceAndAgainWhenReactivated) {
  TestApp app;
  const Ref<GameObject> puff = app.Spawn("from: foundations/effects/puff");
  const Ref<ParticleSystem> system = puff->Find<ParticleSystem>();
  app.Advance(0.2F);
  const int burst = system->ParticleCount();
  EXPECT_GT(burst, 0);
  app.Advance(1);
  EXPECT_FALSE(system->IsPlaying());
  puff->SetActive(false);
  puff->SetActive(true);
  app.Step();
  // Equality with the first count also shows that no particles are left over from the earlier
  // burst.
  EXPECT_EQ(system->ParticleCount(), burst);
}

TEST(ParticleSystem, EmitsAtItsRateUntilStoppedAndLeavesTheSharedChanceAlone) {
  TestApp app;
  // A copy, so drawing from it later shows what the shared generator would return if nothing had
  // used it.
  Random untouched = Random::Shared();
  const Ref<ParticleSystem> system = app.Spawn(R"(
ParticleSystem:
  {sprites: [run/pickups/pickups#star], loop: true, rate: 10, lifetime: 2, playOnEnable: false}
)")
                                         ->Find<ParticleSystem>();
  app.Advance(1);
  EXPECT_EQ(system->ParticleCount(), 0);
  system->Play();
  app.Advance(5);
  system->Stop();
  app.Advance(1);
  // With a lifetime of 2, only particles emitted in the last second before Stop remain: 10 * 1.
  EXPECT_NEAR(system->ParticleCount(), 10, 1);
  EXPECT_TRUE(app.AdvanceUntil([&] { return !system->IsPlaying(); }, 1.1F));
  EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
}

TEST(Path, MeasuresInTheWorldAndStopsAtItsEnds) {
  TestApp app;
  const Ref<Path> path = app.Spawn(
                                "{position: [10, 0], scale: 2, Path: {}, Polyline: {points: [[0, "
                                "0], [2, 0], [2, 3]]}}")
                             ->Find<Path>();
  EXPECT_FLOAT_EQ(path->Length(), 10);
  EXPECT_EQ(path->PointAt(-1), Vec3(10, 0, 0));
  // Local lengths 2 and 3 double to 4 and 6, so distance 5 lies 1 up the second segment.
  EXPECT_EQ(path->PointAt(5), Vec3(14, 1, 0));
  EXPECT_EQ(path->PointAt(99), Vec3(14, 6, 0));
  EXPECT_NEAR(ToEuler(path->RotationAt(99)).z, 90, 0.01);
}

TEST(Polyline, SmoothingKeepsFlatsFlatAndHillsAsHighAsGiven) {
  TestApp app;
  const Ref<Polyline> line =
      app.Spawn("Polyline: {points: [[0, 0], [4, 0], [9, 2], [12, 0], [16, 0]], smooth: true}")
          ->Find<Polyline>();
  EXPECT_GT(line->Points().size(), 30);
  for (const Vec2& point : line->Points()) {
    EXPECT_GE(point.y, 0);
    // Together with the check above, this pins the flat stretches to exactly 0, with no dip beside
    // the hill.
    EXPECT_LE(point.y, point.x <= 4 || point.x >= 12 ? 0 : 2);
  }
}

}  // namespace
