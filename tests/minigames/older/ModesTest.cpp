/*
 * Checks the special modes of the older scripts, mostly by looking at which animation plays on
 * which track of a skeleton. FoxThatKnows adds named animations to a fox so that a mode finds the
 * ones it asks for, and Playing reads several tracks at once. Simple cases spawn a lone object in
 * a TestApp, while those that need EndMission, a real level or a scene to carry things in use an
 * OlderStage.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "minigames/older/OlderStage.h"
#include "minigames/older/characters/MissionAnim.h"
#include "minigames/older/frame/AnimationPersons.h"
#include "minigames/older/frame/FlightAnimation.h"
#include "minigames/older/items/Dragging.h"
#include "minigames/older/items/StartingPoint.h"

namespace {

using testing::ElementsAre;

/// The skeleton of a fox that also knows those animations, each a second long.
std::string FoxThatKnows(const std::string& names) {
  // The names are pasted into an `each` list, so one comma-separated text makes several
  // animations. The fox's own animations remain, which is why tests can also expect "appear",
  // "dance" or "out".
  return fmt::format(
      R"({{skeleton: {{from: characters/forest/fox, animations: {{$(it): {{each: [{}], duration: 1}}}}}}}})",
      names);
}

/// What plays on each of the tracks; "-" where nothing does.
std::vector<std::string> Playing(const GameObject& object, const std::vector<int>& tracks) {
  std::vector<std::string> names;
  for (const int track : tracks) {
    // A track with nothing on it gives a null entry, which has to be tested before its name is
    // read.
    const Ref<TrackEntry> entry = object.Find<SkeletonAnimation>()->Current(track);
    names.push_back(entry ? entry->Name() : "-");
  }
  return names;
}

TEST(AnimationPersons, RobotCatsIdleAndThenLeaveEachToItsOwnSide) {
  TestApp app;
  const Ref<GameObject> cats = app.Spawn(fmt::format(R"(
AnimationPersons:
  {{_roboCat: true, _skeletonAnimation: [Cat1, Cat2], _name: [appear, appear], _endName: [dance, dance], _timeNext: 0.5}}
children:
  Cat$(n): {{each: [true, false], MissionAnim: {{_rightRoboCat: $it}}, SkeletonAnimation: {}}}
)",
                                                     FoxThatKnows("cat_idle, cat_out, cat_out2")));
  cats->Find<AnimationPersons>()->StartAnim();
  // Idling happens on track 6, and by now the entrance on track 0 is over and the track empty
  // again.
  app.Advance(2);
  EXPECT_THAT(Playing(*cats->FindChild("Cat2"), {0, 6}), ElementsAre("-", "cat_idle"));
  cats->Find<AnimationPersons>()->Out();
  // The cats start half a second apart because of _timeNext, so the wait has to cover the second
  // one too. Cat1, with _rightRoboCat true, leaves with cat_out, and Cat2 with cat_out2, while
  // both dance on track 1.
  app.Advance(1.2F);
  EXPECT_THAT(Playing(*cats->FindChild("Cat1"), {1, 6}), ElementsAre("dance", "cat_out"));
  EXPECT_THAT(Playing(*cats->FindChild("Cat2"), {1, 6}), ElementsAre("dance", "cat_out2"));
}

TEST(MissionAnim, LeavesBeforeItsFinalAnimation) {
  TestApp app;
  const Ref<GameObject> fox =
      app.Spawn(fmt::format("{{MissionAnim: {{}}, SkeletonAnimation: {}}}", FoxThatKnows("final")));
  fox->Find<MissionAnim>()->Final();
  // The change on track 2 falls between 2.7 and 2.9 seconds after the call: the fox is still on
  // its way out at the first check and in its final animation at the second.
  app.Advance(2.7F);
  EXPECT_THAT(Playing(*fox, {2}), ElementsAre("out"));
  app.Advance(0.2F);
  EXPECT_THAT(Playing(*fox, {2}), ElementsAre("final"));
}

TEST(StartAnim, AFlowerAsksForWaterUntilItGetsSome) {
  TestApp app;
  const Ref<GameObject> flower =
      app.Spawn(fmt::format("{{tag: Flower, StartAnim: {{_skeletonAnimation: .}}, MissionAnim: "
                            "{{}}, SkeletonAnimation: {}}}",
                            FoxThatKnows("to_water, to_ground, water, after_water")));
  app.Advance(2);
  EXPECT_THAT(Playing(*flower, {1, 9}), ElementsAre("to_ground", "to_water"));
  flower->Find<MissionAnim>()->Play("water");
  app.Step();
  // The request on track 9 has to stop within one step of the watering. What follows it there is
  // left open, so the matcher just excludes "to_water".
  EXPECT_THAT(Playing(*flower, {1, 9}), ElementsAre("water", testing::Ne("to_water")));
}

TEST(StartAnim, TheSubmarineLeaksAtEachGapUntilThatPartIsFitted) {
  OlderStage stage("ocean", "minigames/ocean/submarine/game");
  stage.Game().StartEndMission(0);
  stage.Advance(4);
  EXPECT_THAT(Playing(*stage.Named("Leaks"), {1, 2, 3}), ElementsAre("break1", "break2", "break3"));
  stage.Carry("Part2", "Place2");
  stage.Release();
  stage.Advance(1);
  // Gap n leaks on track n and is mended on track n + 5, so fitting Part2 plays fix2 on track 7.
  // Tracks 6 and 8 stay empty because the other two parts are still missing.
  EXPECT_THAT(Playing(*stage.Named("Leaks"), {6, 7, 8}), ElementsAre("-", "fix2", "-"));
}

TEST(StartingPoint, GoesIntoTheCartByWayOfItsStartPoint) {
  OlderStage stage("forest", R"({children: {
    Ramp: {position: [2, 3]},
    Cart: {position: [5, 0]},
    Apple: {SpriteRenderer: {sprite: "worlds/forest/things#apple", sortingOrder: 6},
            StartingPoint: {_startPoint: Ramp, FinishPoint: Cart, _return: 1}}}})");
  stage.Part<StartingPoint>("Apple").GoToCart();
  stage.Advance(0.98F);
  // The ramp at (2, 3) lies well off the straight line from the apple at (0, 0) to the cart at (5,
  // 0). Being within 0.1 of it after almost a second proves the detour.
  EXPECT_LT(glm::distance(stage.Named("Apple")->LocalPosition(), Vec3(2, 3, 0)), 0.1F);
  stage.Advance(1.2F);
  EXPECT_EQ(stage.Named("Apple")->LocalPosition(), Vec3(5, 0, 0));
  // The apple's order drops from 6 to 5 once it has arrived.
  EXPECT_EQ(stage.Part<SpriteRenderer>("Apple").SortingOrder(), 5);
}

TEST(StartingPoint, SpinsSlowlyAfterASecond) {
  TestApp app;
  const Ref<GameObject> wheel = app.Spawn("StartingPoint: {FinishPoint: .}");
  wheel->Find<StartingPoint>()->GoToRotate();
  app.Advance(0.9F);
  EXPECT_EQ(wheel->LocalAngle(), 0);
  // After four seconds in all, one of them spent waiting, the wheel has turned for three. An angle
  // of 30 therefore means 10 degrees a second.
  app.Advance(3.1F);
  EXPECT_NEAR(wheel->LocalAngle(), 30, 0.5);
}

TEST(FlightAnimation, DropsALaterWaveAfterThatWavesOwnPause) {
  struct Case {
    int first;
    float pause;
    int dropped;
  };
  // Waves begin at items 0, 3 and 6. Item 3 uses the pause of _timeIteration1 and item 6 that of
  // _timeIteration2; item 4 begins no wave, so nothing drops.
  for (const Case& each : {Case{3, 1, 3}, Case{6, 3, 3}, Case{4, 1, 0}}) {
    SCOPED_TRACE(each.first);
    OlderStage stage("forest", R"({
      EndMission: {enabled: false, _flightAnimation: .},
      FlightAnimation:
        {_time: 0.1, _timeIteration1: 1, _timeIteration2: 3, Transforms: [{each: 9, yield: Item$(i)}]},
      children: {Item$(i): {each: 9, from: minigames/stage/handle, with: {targets: []}}}})");
    GameObject& game = stage.Game().Owner();
    game.Find<FlightAnimation>()->NextIteration(each.first);
    stage.Advance(each.pause);
    // Nothing may have dropped by the end of the pause itself. The further 1.5 seconds cover the
    // short flights.
    EXPECT_THAT(game.FindAllInChildren<Dragging>(), testing::IsEmpty());
    stage.Advance(1.5F);
    EXPECT_EQ(std::ssize(game.FindAllInChildren<Dragging>()), each.dropped);
    EXPECT_EQ(stage.Named(fmt::format("Item{}", each.first))->IsActive(), each.dropped > 0);
  }
}

}  // namespace
