/*
 * Carries an apple around a small scene and checks where it comes to rest, which sounds are heard
 * and what EndMission's Score becomes. Orchard builds the scene, with room for extra Dragging
 * settings and the click mode, and the basket is the apple's one right target. A right drop calls
 * EndMission.Add, so the score tells whether a placement counted, and how often.
 */
#include "engine/audio/Playback.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "minigames/older/OlderStage.h"
#include "minigames/older/frame/EndMission.h"
#include "minigames/older/items/Dragging.h"

namespace {

/// An apple above its basket. A hedge, which overlaps the basket, and a fox are the wrong places.
std::string Orchard(const std::string& dragging = "", bool clickGame = false) {
  // The text goes through fmt::format, so literal braces are doubled; {0} takes the Dragging
  // settings and {1} the click mode. Between stands at x 1, halfway from the basket at 0 to the
  // hedge at 2, so that an apple held there touches both.
  return fmt::format(R"({{
    EndMission: {{enabled: false, _flightAnimation: ., IsClickGame: {1}}},
    FlightAnimation: {{}},
    children: {{
      Basket: {{from: minigames/stage/target, with: {{size: 2}}, position: [0, -3]}},
      Hedge: {{from: minigames/stage/target, with: {{size: 1}}, position: [2, -3]}},
      Between: {{position: [1, -3]}},
      Meadow: {{position: [5, 3]}},
      Fox: {{from: minigames/stage/character, with: {{who: characters/forest/fox}}, position: [-5, -3],
             MissionAnim: {{_hide: false}}, BoxCollider: {{size: 2, trigger: true}}}},
      Apple: {{from: minigames/stage/handle, active: true, Dragging: {{{0}}},
               with: {{targets: [Basket], at: [0, 3], onRight: EndMission.Add}},
               SpriteRenderer: {{sprite: "worlds/forest/things#apple", sortingOrder: 6}}}}}}}})",
                     dragging, clickGame);
}

bool IsAtRest(const OlderStage& stage) {
  // The place given by `at` in the template is compared exactly, so an apple that is still flying
  // back does not count as resting.
  return stage.Named("Apple")->LocalPosition() == Vec3(0, 3, 0);
}

TEST(Dragging, FollowsTheFingerAboveTheSceneAndFliesBackFromNowhere) {
  OlderStage stage("forest", Orchard());
  for (int attempt = 0; attempt < 3; ++attempt) {
    stage.Carry("Apple", "Meadow");
    EXPECT_NEAR(stage.Named("Apple")->LocalPosition().x, 5, 0.01);
    // The sprite's order is 6 at rest and 16 in the hand. Repeating the carry shows that the 6 is
    // restored: ten more on top of an order left at 16 would give 26 the second time.
    EXPECT_EQ(stage.Part<SpriteRenderer>("Apple").SortingOrder(), 16);
    stage.Release();
    stage.Advance(0.5F);
    EXPECT_TRUE(IsAtRest(stage));
  }
  EXPECT_EQ(Playback::TimesPlayed("sounds/minigames/grab"), 3);
  // The meadow is nobody's place, so a drop there is no mistake and stays without the wrong sound.
  EXPECT_EQ(Playback::TimesPlayed("sounds/minigames/wrong"), 0);
}

// A window reports a tap quicker than a frame, or two of them, all at once.
TEST(Dragging, QuickTapsLeaveItWhereItRestsAndReadyToBeCarried) {
  OlderStage stage("forest", Orchard());
  for (const int times : {1, 2}) {
    stage.QuickTap("Apple", times);
    stage.Advance(0.5F);
    EXPECT_TRUE(IsAtRest(stage)) << times;
  }
  EXPECT_EQ(stage.Game().Score, 0);
  // A press and release within one frame could leave the apple half picked up. An ordinary carry
  // afterwards has to work and score its one point.
  stage.Carry("Apple", "Basket");
  stage.Release();
  stage.Advance(1);
  EXPECT_EQ(stage.Game().Score, 1);
}

TEST(Dragging, ShakesAtTheWrongCharacterWhoShakesItsHead) {
  for (const bool clickGame : {false, true}) {
    OlderStage stage("forest", Orchard("", clickGame));
    stage.Carry("Apple", "Fox");
    stage.Release();
    stage.Advance(0.2F);
    EXPECT_NEAR(stage.Named("Apple")->LocalPosition().x, -5, 0.01);
    EXPECT_EQ(stage.Part<SkeletonAnimation>("Fox").Current(1)->Name(), "wrong");
    stage.Advance(1.5F);
    // The two flags must differ: in an ordinary game the apple is back at rest by now, while in a
    // click game it is not.
    EXPECT_NE(IsAtRest(stage), clickGame);
    EXPECT_EQ(Playback::TimesPlayed("sounds/minigames/wrong"), 1);
    EXPECT_EQ(Playback::TimesPlayed("sounds/creatures/small-no"), 1);
    EXPECT_EQ(stage.Game().Score, 0);
  }
}

TEST(Dragging, IsPlacedOnceAtTheReleaseOrSoonerAsItIsSetUp) {
  // The number is the score while the finger is still down. By default the drop counts at the
  // release; with _tapUp off or a MagnitPoint it counts on arrival.
  const std::vector<std::pair<std::string, int>> scoreWhileHeld{
      {"", 0}, {"_tapUp: false", 1}, {"MagnitPoint: Basket", 1}};
  for (const auto& [settings, score] : scoreWhileHeld) {
    OlderStage stage("forest", Orchard(settings));
    stage.Carry("Apple", "Basket");
    EXPECT_EQ(stage.Game().Score, score) << settings;
    stage.Release();
    stage.Advance(1);
    // A tap on the placed apple must not score again, so the total is 1 for all three settings,
    // whether the point came before or after the release.
    stage.Tap("Apple");
    EXPECT_EQ(stage.Game().Score, 1) << settings;
    EXPECT_FALSE(IsAtRest(stage));
  }
}

TEST(Dragging, ItsTargetCountsWhateverElseItTouchesOrHasLeft) {
  for (const bool leavesHedge : {false, true}) {
    OlderStage stage("forest", Orchard());
    stage.Carry("Apple", "Between");
    // Without this step the apple is released while it touches both hedge and basket. With it, the
    // apple leaves the hedge first, and that must not make it forget the basket it still touches.
    if (leavesHedge) {
      stage.Move("Basket", 0, 5);
      stage.Advance(0.1F);
    }
    stage.Release();
    stage.Advance(1);
    EXPECT_EQ(stage.Game().Score, 1);
    EXPECT_EQ(Playback::TimesPlayed("sounds/minigames/wrong"), 0);
  }
}

}  // namespace
