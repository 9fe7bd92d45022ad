/*
 * Spawns small animated effects from text descriptions, advances time by set amounts and compares
 * alpha, scale, position or angle with the expected values. Most checks allow a small tolerance,
 * since the effects move in frame steps.
 */
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "foundations/effects/Appearance.h"
#include "support/TestApp.h"

namespace {

TEST(ArrowAnim, RunsItsLightAlongTheArrowsOnceASecond) {
  TestApp app;
  const auto arrows =
      app.Spawn("{ArrowAnim: {}, children: {Arrow$(n): {each: 5, SpriteRenderer: {}}}}");
  const auto alpha = [&](int index) {
    return arrows->Child(index).Find<SpriteRenderer>()->GetColor().a;
  };
  // Each lap adds up to 0.25 + 0.75 = 1 second, so the second one reads the same phase and proves
  // that the light repeats.
  for (int lap = 0; lap < 2; ++lap) {
    app.Advance(0.25F);
    EXPECT_NEAR(alpha(0), 0.75, 0.02);
    EXPECT_NEAR(alpha(2), 0.23, 0.02);
    app.Advance(0.75F);
  }
}

TEST(ScalePulse, BreathesUntilItIsDisabled) {
  TestApp app;
  const auto object = app.Spawn("ScalePulse: {_minScale: 0.5, _maxScale: 2, _scalingDuration: 1}");
  for (const float scale : {0.5F, 2.0F, 0.5F}) {
    app.Advance(1);
    EXPECT_NEAR(object->LocalScale().x, scale, 0.02);
  }
  // One more second would have brought the scale back to 2; staying at 0.5 shows that the pulse
  // stopped.
  object->SetActive(false);
  app.Advance(1);
  EXPECT_NEAR(object->LocalScale().x, 0.5, 0.02);
}

TEST(Effects, MoveTurnPopAndOffsetTheirObjects) {
  TestApp app;
  const auto mover = app.Spawn("{rotation: 90, scale: 0, MoveSimple: {_speed: 2}, ButtonAnim: {}}");
  const auto light = app.Spawn(
      "{LightAnim: {_forceRotate: 30}, SpriteRenderer: {}, MeshRendererSorting: {_orderInLayer: "
      "7}}");
  // With playOnStart off the clip does not run, so the height of 0.15 comes from the pose at half
  // its length.
  const auto posed = app.Spawn(R"({ClipAnimation: {clip: foundations/clips/bob},
    AnimationOffset: {animationComponent: ., normalizedOffset: 0.5, playOnStart: false}})");
  app.Advance(1);
  EXPECT_NEAR(mover->Position().y, 7, 0.05);
  EXPECT_NEAR(mover->LocalScale().x, 1, 0.01);
  EXPECT_NEAR(light->Angle(), -30, 1);
  EXPECT_EQ(light->Find<Renderer>()->SortingOrder(), 7);
  EXPECT_NEAR(posed->Position().y, 0.15, 1e-4);

  const auto puff = app.Spawn(
      "{from: foundations/effects/puff, ParticleSystem: {playOnEnable: false}, Appearance: "
      "{_particle: .}}");
  // The particle system has playOnEnable off, so it can be playing only because of this call.
  Appearance::Instance->SetAppearance();
  EXPECT_TRUE(puff->Find<ParticleSystem>()->IsPlaying());
}

}  // namespace
