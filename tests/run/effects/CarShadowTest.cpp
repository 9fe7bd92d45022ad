/*
 * Moves a car's shadow by hand over two overlapping roads and checks the colour, alpha and enabled
 * state of its sprite. The shadow is kinematic, so it stays where a test puts it, and each move is
 * followed by a step in which contacts can change.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "services/progress/Variables.h"
#include "support/TestApp.h"

namespace {

constexpr float kAuthoredAlpha = 0.5F;

/// A shadow over two stretches of road that overlap from x = 0 to x = 5.
class CarShadowTest : public testing::Test {
 protected:
  CarShadowTest() {
    app.Spawn("{Polyline: [[5, 0], [-5, 0]], EdgeCollider: {}}");
    app.Spawn("{Polyline: [[10, 0], [0, 0]], EdgeCollider: {}}");
  }

  // Forest is listed twice to show that the first entry wins: red with alpha 0x40, about 0.25.
  // Halloween has no entry, so the sprite's own green with alpha 0x80, about 0.5, remains.
  Ref<GameObject> SpawnShadow() {
    return app.Spawn(R"(
RigidBody: kinematic
BoxCollider: {size: [1.2, 0.7], trigger: true}
CarShadowBehavior:
  _renderer: Blot
  _customColors:
    - {WorldName: forest, ShadowColor: "#ff000040"}
    - {WorldName: forest, ShadowColor: "#0000ff40"}
children:
  Blot: {SpriteRenderer: {color: "#00ff0080"}}
)");
  }

  static SpriteRenderer& Blot(const GameObject& shadow) {
    return *shadow.FindChild("Blot")->Find<SpriteRenderer>();
  }

  void MoveTo(GameObject& shadow, float x) {
    shadow.SetPosition(Vec2(x, 0));
    app.Step();
  }

  TestApp app;
};

TEST_F(CarShadowTest, TakesTheFirstColourOfItsWorldOrKeepsItsOwn) {
  const std::vector<std::pair<PackType, Color>> cases{
      {PackType::Forest, {1, 0, 0, 0.25F}}, {PackType::Halloween, {0, 1, 0, kAuthoredAlpha}}};
  for (const auto& [world, colour] : cases) {
    // The world is set before the shadow is spawned, so that the shadow starts in it.
    Variables::CurrentPack = world;
    const Color shown = Blot(*SpawnShadow()).GetColor();
    EXPECT_NEAR(shown.r, colour.r, 0.01F);
    EXPECT_NEAR(shown.g, colour.g, 0.01F);
    EXPECT_NEAR(shown.a, colour.a, 0.01F);
  }
}

TEST_F(CarShadowTest, StaysWhileAnyRoadIsNearAndThroughABounceOfOneFrame) {
  Variables::CurrentPack = PackType::Halloween;
  const Ref<GameObject> shadow = SpawnShadow();
  MoveTo(*shadow, 2);
  // At 2 both roads are below, at 7 only the second. Leaving one road must not fade the shadow
  // while another is still there.
  MoveTo(*shadow, 7);
  app.Advance(0.5F);
  EXPECT_TRUE(Blot(*shadow).IsEnabled());
  EXPECT_NEAR(Blot(*shadow).GetColor().a, kAuthoredAlpha, 0.01F);

  float faintest = 1;
  // One frame at 20, where no road lies, and then back. The faintest alpha of all four frames is
  // kept, so even a brief dip would show.
  for (const float x : {20.0F, 7.0F, 7.0F, 7.0F}) {
    MoveTo(*shadow, x);
    faintest = std::min(faintest, Blot(*shadow).GetColor().a);
  }
  EXPECT_NEAR(faintest, kAuthoredAlpha, 0.01F);

  MoveTo(*shadow, 20);
  app.Advance(0.5F);
  EXPECT_FALSE(Blot(*shadow).IsEnabled());

  MoveTo(*shadow, 2);
  app.Advance(0.5F);
  EXPECT_TRUE(Blot(*shadow).IsEnabled());
  EXPECT_NEAR(Blot(*shadow).GetColor().a, kAuthoredAlpha, 0.01F);
  // Coming back must restore the size as well as the alpha.
  EXPECT_EQ(shadow->FindChild("Blot")->LocalScale(), Vec3(1));
}

}  // namespace
