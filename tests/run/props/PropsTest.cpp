/*
 * Checks the props beside and on the road: trigger zones, performing characters, pulsing arrows,
 * scenery with random variants, and the anchors of a chunk. The props are spawned from short YAML
 * texts. For the triggers, Zone places a sensor at the origin and Visit brings a body there and
 * removes it again, so a test sees the state that a whole visit leaves behind.
 */
#include <set>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "run/chunks/Chunk.h"
#include "support/BootGame.h"

namespace {

class PropsTest : public testing::Test {
 protected:
  PropsTest() { BootGame(app); }

  /// A trigger at the origin.
  Ref<GameObject> Zone(std::string_view yaml) {
    // The text is spliced into one mapping's braces, so callers pass bare `key: value` pairs.
    return app.Spawn(fmt::format("{{BoxCollider: {{size: 2, trigger: true}}, {}}}", yaml));
  }

  /// Something comes to the origin, and goes again.
  void Visit(std::string_view yaml) {
    const Ref<GameObject> visitor =
        app.Spawn(fmt::format("{{RigidBody: kinematic, BoxCollider: {{size: 1}}, {}}}", yaml));
    // The steps before Destroy let the contact take effect, and those after it let the visitor's
    // going be noticed, so that visits do not run into each other.
    app.Step(3);
    visitor->Destroy();
    app.Step(3);
  }

  TestApp app;
};

TEST_F(PropsTest, EachZoneAnswersOnlyItsOwnVisitor) {
  const auto picture = Zone("SpriteRenderer: {}, ChangeSortingTrigger: {_renderer: ., _order: 33}");
  const auto left = Zone("TeleportTrigger: {OnTouched: [SetActive: false]}");
  // The Destroyer sits on a child, yet the whole crate has to go.
  const auto crate =
      app.Spawn("children: {Sensor: {BoxCollider: {size: 2, trigger: true}, Destroyer: {}}}");

  Visit("tag: Wheel");
  EXPECT_EQ(picture->Find<Renderer>()->SortingOrder(), 0);
  Visit("tag: Player");
  EXPECT_EQ(picture->Find<Renderer>()->SortingOrder(), 33);
  EXPECT_TRUE(left->IsActive());
  EXPECT_TRUE(crate);

  Visit("Teleport: {}");
  EXPECT_FALSE(left->IsActive());
  EXPECT_FALSE(crate);
}

TEST_F(PropsTest, ACharacterPerformsOnceAndDoesNotWaitForALoopingStep) {
  const auto rabbit = Zone(R"(name: Rabbit, PlayerTrigger: {},
    SkeletonAnimation: {skeleton: characters/forest/rabbit},
    AnimationTrigger: {_trigger: ., _animation: ., _idle: idle,
      _actionSequence: [happy, {AnimationName: dance, Loop: true}, {AnimationName: idle, Loop: true}]})");
  const auto shown = [&] { return rabbit->Find<SkeletonAnimation>()->Current(0)->Name(); };
  app.Step();
  Visit("tag: Player");
  EXPECT_TRUE(app.Logged("Object Rabbit has no sound"));
  EXPECT_EQ(shown(), "happy");

  ASSERT_TRUE(app.AdvanceUntil([&] { return shown() != "happy"; }));
  // The looping `dance` would never end by itself, so the sequence passes over it and is found at
  // the last step, `idle`. A second visit must not start it again.
  EXPECT_EQ(shown(), "idle");
  Visit("tag: Player");
  EXPECT_EQ(shown(), "idle");
}

TEST_F(PropsTest, ACharacterWithoutItsIdleAnimationIsReported) {
  Zone(R"(name: Rabbit, PlayerTrigger: {}, SkeletonAnimation: {skeleton: characters/forest/rabbit},
    AnimationTrigger: {_trigger: ., _animation: ., _idle: juggle})");
  app.Step();
  // Exactly one error is expected; a second, or a repeat on a later frame, would fail the match.
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                    "Animation name juggle not found for object Rabbit")));
}

TEST_F(PropsTest, APulseBeginsPartOfTheWayInAndTurnsBack) {
  const auto arrow = app.Spawn(R"(
    SpriteRenderer: {}
    BoostAnimation: {_sprite: ., _targetColor: "#000000", _duration: 1, _delay: 0.25})");
  // The colour goes from white to black in 1 s and back, starting 0.25 in. After 0.5 s it is at
  // 0.75, so red is 0.25; after 1 s it has turned and is at 0.75 again; after 1.5 s it is at 0.25,
  // so red is 0.75.
  for (const float red : {0.25F, 0.25F, 0.75F}) {
    app.Advance(0.5F);
    EXPECT_NEAR(arrow->Find<SpriteRenderer>()->GetColor().r, red, 0.04);
  }
}

TEST_F(PropsTest, SceneryShowsOneVariantAndInTimeEachOfThem) {
  std::set<std::string> seen;
  // If the variants are equally likely, 30 attempts miss one of them about once in 64,000 runs.
  for (int attempt = 0; attempt < 30; ++attempt) {
    const auto spot = app.Spawn(
        "{RandomObjectActivator: {_objects: [A, B, C]}, children: {A: {}, B: {}, C: {}}}");
    app.Step();
    std::string shown;
    for (const Ref<GameObject>& variant : spot->Children()) {
      // Joins the names of all active variants, so two at once would give `AB` and none an empty
      // string; either fails the comparison below.
      shown += variant->IsActive() ? variant->Name() : "";
    }
    seen.insert(shown);
  }
  EXPECT_THAT(seen, testing::ElementsAre("A", "B", "C"));
}

TEST_F(PropsTest, NeighboursOfOneSetNeverShowTheSameVariant) {
  const auto spot = [this](int x, std::string_view set) {
    return app.Spawn(fmt::format(
        "{{position: [{}, 0], RandomObjectActivator: {{_objects: [A, B], _set: {}, _apart: 5}},"
        " children: {{A: {{}}, B: {{}}}}}}",
        x, set));
  };
  const auto shown = [](const Ref<GameObject>& spot) {
    return spot->FindChild("A")->IsActive() ? "A" : "B";
  };
  std::set<std::string> farPairs;
  for (int attempt = 0; attempt < 20; ++attempt) {
    const auto first = spot(0, "tall");
    // The first spot is stepped alone, so that it has its variant before the neighbours arrive.
    app.Step();
    // `near` is 4 from the first, within the 5 to be kept apart; `far` is 9 from it. `otherSet` is
    // only 1 away but belongs to another set.
    const auto near = spot(4, "tall");
    const auto far = spot(9, "tall");
    const auto otherSet = spot(1, "small");
    app.Step();
    // `shown` gives C strings, so the text has to be compared, not the pointers.
    EXPECT_STRNE(shown(first), shown(near));
    farPairs.insert(std::string(shown(first)) + shown(far) + shown(otherSet));
    for (const auto& object : {first, near, far, otherSet}) {
      object->Destroy();
    }
    // Lets the destroyed spots go before the next attempt, or they could still count as
    // neighbours.
    app.Step();
  }
  // Those further off, or of another set, may be alike.
  EXPECT_TRUE(std::ranges::any_of(
      farPairs, [](const std::string& pair) { return pair[0] == pair[1] || pair[0] == pair[2]; }));
}

TEST_F(PropsTest, AChunkFindsItsAnchorsByEitherSpelling) {
  const auto chunk = app.Spawn("{Chunk: {}, children: {AcnhorStart: {}, AnchorEnd: {}}}");
  EXPECT_EQ(chunk->Find<Chunk>()->AnchorStart->Name(), "AcnhorStart");
  // A missing anchor fails the spawn itself, and the message names the anchor.
  EXPECT_THAT([this] { app.Spawn("{Chunk: {}, children: {AnchorStart: {}}}"); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("AnchorEnd")));
}

}  // namespace
