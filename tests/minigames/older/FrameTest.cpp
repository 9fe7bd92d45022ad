/*
 * Runs EndMission on generated items and checks its whole course: the delayed start, the waves
 * that drop as the score rises, the farewell, the record and the end of the run. GameWith supplies
 * the scene, and the tests raise the score by calling Add directly instead of dragging. The last
 * test is about RandomPosition, which deals groups of images out to shared slots and fills the
 * order in which FlightAnimation drops them.
 */
#include "engine/content/Template.h"
#include "minigames/older/OlderStage.h"
#include "minigames/older/frame/EndMission.h"
#include "minigames/older/frame/FlightAnimation.h"
#include "minigames/older/items/Dragging.h"
#include "run/hub/GameState.h"

namespace {

/// `count` items that wait above the screen, and an `EndMission` with those settings.
std::string GameWith(int count, const std::string& settings) {
  // Items wait at y 7, and with a _YPosition of 4 they land at y 3. {0} sets the number of items
  // in both the list of Transforms and the children, so the two agree.
  return fmt::format(R"({{
    EndMission: {{enabled: false, _flightAnimation: ., {1}}},
    AnimationPersons: {{_skeletonAnimation: [Fox], _name: [appear], _endName: [out]}},
    FlightAnimation: {{_time: 0.2, _YPosition: 4, Transforms: [{{each: {0}, yield: Item$(i)}}]}},
    children: {{
      Fox: {{from: minigames/stage/character, with: {{who: characters/forest/fox}}}},
      Away: {{position: [0, 9]}},
      Bird$(n): {{each: 3, MoveOut: {{enabled: false, _transform: Away, _time: 1}}}},
      Item$(i): {{each: {0}, from: minigames/stage/handle, with: {{targets: [], at: [0, 7]}}}}}}}})",
                     count, settings);
}

int ItemsInView(const OlderStage& stage) {
  // Items that still wait are not found by this search, which is what makes the count one of
  // dropped items: 6 items in waves of 2 give 2 at first.
  return static_cast<int>(stage.Game().Owner().FindAllInChildren<Dragging>().size());
}

TEST(EndMission, DropsItsWavesAsTheScoreRises) {
  struct Case {
    int items;
    std::string settings;
    std::vector<int> inViewAtScore;
  };
  // The index in each list is the score. With 9 items in waves of 3, the second wave comes at a
  // score of 6, or already at 3 with _twoIteration. A wave size of 5 with 3 items simply drops the
  // 3.
  const std::vector<Case> cases{
      {6, "_iteration: 2", {2, 2, 4, 4, 6, 6}},
      {9, "_iteration: 3", {3, 3, 3, 3, 3, 3, 6}},
      {9, "_iteration: 3, _twoIteration: true", {3, 3, 3, 6, 6, 6, 9}},
      {3, "_iteration: 5", {3}},
  };
  for (const Case& each : cases) {
    OlderStage stage("forest", GameWith(each.items, each.settings));
    stage.Game().StartEndMission(0);
    for (const int expected : each.inViewAtScore) {
      // The wait lets a wave released by the last point arrive before it is counted. The point is
      // added after the check, which keeps index and score equal.
      stage.Advance(1.5F);
      EXPECT_EQ(ItemsInView(stage), expected) << each.settings << " at " << stage.Game().Score;
      stage.Game().Add();
    }
  }
}

TEST(EndMission, StartsAfterItsDelayAndFreesTheFirstItemLast) {
  OlderStage stage("forest", GameWith(6, "_iteration: 3"));
  int started = 0;
  (*GameState::Instance)->OnMiniGameStarted.Subscribe(stage.Game(), [&] { ++started; });
  stage.Game().StartEndMission(2);
  // With a delay of 2 the start is not yet announced at 1.9 seconds and has been announced once by
  // 2.9. Item0 is still locked then, and free a second later.
  stage.Advance(1.9F);
  EXPECT_EQ(started, 0);
  stage.Advance(1);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(stage.Part<Dragging>("Item0").IsEnabled());
  stage.Advance(1);
  EXPECT_TRUE(stage.Part<Dragging>("Item0").IsEnabled());
  EXPECT_EQ(stage.Named("Item0")->LocalPosition(), Vec3(0, 3, 0));
  // The place to return to must be the landing place at y 3, not the waiting place at y 7.
  EXPECT_EQ(stage.Part<Dragging>("Item0").StartLocalPosition, Vec3(0, 3, 0));
}

TEST(EndMission, SeesEveryoneOffThenRecordsAndEndsTheRunOnce) {
  OlderStage stage(
      "forest", GameWith(1, "_purpose: 1, _animationPersons: ., _moveOuts: [Bird1, Bird2, Bird3]"));
  stage.Game().Add();
  // The purpose is 1, so this second point goes beyond it. It must not set off a second ending.
  stage.Game().Add();
  // At 2.3 seconds the first bird is on its way and the second has not moved, so they leave one
  // after another. The fox is gone by 3.4 seconds, before the level is recorded between 3.4 and
  // 3.7.
  stage.Advance(2.3F);
  EXPECT_GT(stage.Named("Bird1")->LocalPosition().y, 0);
  EXPECT_EQ(stage.Named("Bird2")->LocalPosition().y, 0);
  stage.Advance(1.1F);
  EXPECT_FALSE(stage.Named("Fox")->IsActive());
  EXPECT_FALSE(stage.IsRecorded());
  stage.Advance(0.3F);
  EXPECT_TRUE(stage.IsRecorded());
  EXPECT_EQ(stage.TimesEnded(), 0);
  stage.Advance(5);
  EXPECT_EQ(stage.TimesEnded(), 1);
}

TEST(EndMission, LeavingDuringTheEndingRecordsNothing) {
  OlderStage stage("forest", GameWith(1, "_purpose: 1, _animationPersons: ."));
  stage.Game().Add();
  // With both an ending and an InvokeAdd under way, destroying the owner half a second later must
  // leave neither a record nor an end of the run.
  stage.Game().InvokeAdd(1);
  stage.Advance(0.5F);
  stage.Game().Owner().Destroy();
  stage.Advance(6);
  EXPECT_FALSE(stage.IsRecorded());
  EXPECT_EQ(stage.TimesEnded(), 0);
}

TEST(RandomPosition, GivesEveryGroupTheSameSlotsAndKeepsGroupsTogether) {
  TestApp app;
  const Ref<GameObject> game = app.Spawn(R"(
FlightAnimation: {}
RandomPosition:
  _images: [A0, A1, A2]
  _images2: [B0, B1, B2]
  _images3: [C0, C1]
  _transform: [Slot0, Slot1, Slot2]
  _positionsY: [10, 11, 12]
  _newIteration: true
children:
  Slot$(i): {each: 3, position: [$i, 0]}
  $(it): {each: [A0, A1, A2, B0, B1, B2, C0, C1]}
)");
  std::vector<float> heights;
  for (const std::string number : {"0", "1", "2"}) {
    const Vec3 place = game->FindChild("A" + number)->LocalPosition();
    // Items with the same number in different groups share a slot. Slot i stands at x = i and gets
    // height 10 + i, so y is x + 10 wherever the shuffle puts them.
    EXPECT_EQ(game->FindChild("B" + number)->LocalPosition(), place);
    EXPECT_EQ(place.y, place.x + 10);
    heights.push_back(place.y);
  }
  // Each height turns up once, in whatever order, so no two items of a group share a slot.
  EXPECT_THAT(heights, testing::UnorderedElementsAre(10, 11, 12));
  std::string groups;
  for (const Ref<GameObject>& item : game->Find<FlightAnimation>()->Transforms) {
    groups += item->Name().front();
  }
  // The order of the groups is free, but a group must not be split: BBBCCAAA passes and ABABABCC
  // does not.
  EXPECT_THAT(groups, testing::AllOf(testing::HasSubstr("AAA"), testing::HasSubstr("BBB"),
                                     testing::HasSubstr("CC")));

  // Two images for a single slot can't be dealt out, so the template is refused.
  EXPECT_ANY_THROW(
      app.Spawn("RandomPosition: {_images: [., .], _transform: [.], _positionsY: [0]}"));
}

}  // namespace
