/*
 * Tests the scripts of the older games one at a time, on small objects spawned from template text.
 * A test starts a script by a direct call, or by name through CallOnAll as a template's event
 * would, then advances time and reads tracks, slot colours, positions or the sounds played. The
 * checks sit shortly before and after the moments when a script should change something, so its
 * time settings and the waits have to be changed together.
 */
#include "engine/audio/Playback.h"
#include "engine/content/CallByName.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "minigames/older/OlderStage.h"
#include "minigames/older/characters/MissionAnim.h"
#include "minigames/older/characters/OnAnimationItem.h"
#include "minigames/older/effects/FinisItemAnimation.h"

namespace {

std::string Playing(const GameObject& character, int track) {
  const auto entry = character.Find<SkeletonAnimation>()->Current(track);
  return entry ? entry->Name() : "";
}

TEST(MissionSound, PlaysEachEventOnceFromTheSlotOfItsTable) {
  struct Case {
    std::string event;
    std::string tag;
    std::vector<std::string> heard;
  };
  // The sounds are coin-1 to coin-5, so the number shows which slot was used. Both the event's
  // group and the object's tag matter: "cat_wrong" takes slot 5 for a Player and 4 for an Item,
  // and "grow" is heard in the group "sound" but not in "voice".
  const std::vector<Case> cases{
      {"voice, cat_wrong", "Player", {"sounds/run/coin-5"}},
      {"voice, cat_wrong", "Item", {"sounds/run/coin-4"}},
      {"voice, rabbit_hello", "Item", {"sounds/run/coin-3"}},
      {"sound, grow", "Item", {"sounds/run/coin-2"}},
      {"other, wrong", "Player", {"sounds/run/coin-5"}},
      {"other, wrong", "Item", {"sounds/run/coin-4"}},
      {"voice, grow", "Item", {}},
  };
  for (const Case& each : cases) {
    TestApp app;
    const Ref<GameObject> fox = app.Spawn(fmt::format(R"(
tag: {}
SkeletonAnimation:
  skeleton: {{from: characters/forest/fox, animations: {{say: {{duration: 0.2, events: [[0.1, {}]]}}}}}}
MissionAnim: {{}}
MissionSound: {{Xmas: true, _sounds: [{{each: 5, yield: sounds/run/coin-$(n)}}]}}
)",
                                                      each.tag, each.event));
    fox->Find<MissionAnim>()->PlayEventTrack1("say");
    // The event fires at 0.1 seconds in an animation of 0.2. Half a second is enough for it to
    // fire again if the animation were repeated, and the list would then hold the sound twice.
    app.Advance(0.5F);
    EXPECT_THAT(Playback::Played(), testing::ElementsAreArray(each.heard)) << each.event;
  }
}

TEST(MissionAnim, TakesOneReactionAtATimeAndMovesOnFromWatering) {
  TestApp app;
  const Ref<GameObject> fox = app.Spawn(R"(
SkeletonAnimation:
  skeleton: {from: characters/forest/fox, animations: {water: {like: hop}, after_water: {like: idle}}}
MissionAnim: {_indexIdle: 1}
)");
  MissionAnim& anim = *fox->Find<MissionAnim>();
  const auto playing = [&] { return fox->Find<SkeletonAnimation>()->Current(1)->Name(); };
  anim.PlayEventTrack("hop");
  // The second reaction comes while the first is playing and is dropped, not queued: after a
  // second the fox is idle and not playing "wrong".
  anim.PlayEventTrack("wrong");
  EXPECT_EQ(playing(), "hop");
  app.Advance(1);
  EXPECT_EQ(playing(), "idle");
  anim.Play("water");
  // Watering lasts about three seconds and then gives way to "after_water" by itself, with no
  // further call.
  app.Advance(2.9F);
  EXPECT_EQ(playing(), "water");
  app.Advance(0.2F);
  EXPECT_EQ(playing(), "after_water");
}

TEST(OnAnimationItem, ShowsOnlyTheSlotsOfWhatIsDelivered) {
  TestApp app;
  const Ref<GameObject> gnome = app.Spawn(R"(
SkeletonAnimation:
  skeleton:
    from: characters/forest/fox
    slots:
      $(it): {each: [item1_1, item1_2, item1_3, item2_1, item2_2, item3_1], bone: head, sprite: "worlds/forest/things#hat"}
OnAnimationItem: {_skeletonAnimation: ., _item: item, _gnom: true}
AnimationPersons: {_disable: true, _onAnimationItem: [.]}
children:
  Hat:
    SpriteRenderer: worlds/forest/things#hat
    DestroyItem: {_spriteRenderer: ., _transform: .., _onAnimationItem: .., _destroyTime: 0.2, _timeWaitDestroy: 0.3}
)");
  const auto alphaOf = [&](const char* slot) {
    return gnome->Find<SkeletonAnimation>()->SlotColor(slot).a;
  };
  // The script needs a moment after spawning to hide the item slots, which start out visible.
  app.Advance(0.1F);
  EXPECT_EQ(alphaOf("item1_3"), 0);
  GameObject& hat = *gnome->FindChild("Hat");
  CallOnAll(hat, "Destroy");
  // The hat takes 0.2 seconds to go and waits another 0.3, so half a second covers the whole
  // delivery. A hat stands for the slots of item1, and those of item2 must stay hidden.
  app.Advance(0.5F);
  EXPECT_EQ(alphaOf("item1_3"), 1);
  EXPECT_EQ(alphaOf("item2_1"), 0);
  // The delivered hat is not deleted but parked 100 units up, with its alpha set back to 1.
  EXPECT_EQ(hat.Position(), Vec3(0, 100, 0));
  EXPECT_EQ(hat.Find<SpriteRenderer>()->GetColor().a, 1);
}

TEST(OnAnimationItem, UndressesEachKindAndPutsOnOneGroupAtATime) {
  struct Case {
    std::string kind;
    std::string delivered;
    std::vector<std::string> worn;
    std::vector<std::string> missing;
  };
  // Each kind maps a delivered name to its group of slots: for _snow an "eye" shows item3, for
  // _joker a "cilinder" shows item1. For _person the number in _group decides, so the name can be
  // anything. The first and last slots of the longer groups stand for the rest.
  const std::vector<Case> cases{
      {"_snow: true", "eye", {"item3_1", "item3_18"}, {"item1_3", "item2_3"}},
      {"_joker: true", "cilinder", {"item1_1"}, {"item2_3", "item3_3"}},
      {"_person: true, _group: 2", "anything", {"item_2_1", "item_2_7"}, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.kind);
    TestApp app;
    const Ref<GameObject> model = app.Spawn(fmt::format(R"(
SkeletonAnimation:
  skeleton:
    from: characters/christmas/snowman
    slots:
      item1_$(n): {{each: 3, bone: head, picture: hat}}
      item2_$(n): {{each: 3, bone: head, picture: hat}}
      item3_$(n): {{each: 18, bone: head, picture: hat}}
      item_2_$(n): {{each: 7, bone: head, picture: hat}}
OnAnimationItem: {{_skeletonAnimation: ., _item: item, {}}}
AnimationPersons: {{_disable: true, _onAnimationItem: [.]}}
)",
                                                        each.kind));
    // The matcher looks the colour up each time it is used, so the same one serves before and
    // after the delivery.
    const auto isShown = testing::Truly([&](const std::string& slot) {
      return model->Find<SkeletonAnimation>()->SlotColor(slot).a > 0;
    });
    app.Advance(0.1F);
    // This first check proves that the slots were hidden to begin with; without it, a script that
    // hides nothing would pass the check for worn slots.
    EXPECT_THAT(each.worn, testing::Each(testing::Not(isShown)));
    model->Find<OnAnimationItem>()->AnimationObj(each.delivered);
    app.Advance(0.1F);
    EXPECT_THAT(each.worn, testing::Each(isShown));
    EXPECT_THAT(each.missing, testing::Each(testing::Not(isShown)));
  }
}

TEST(OnAnimationItem, BuildsARobotPartByPart) {
  TestApp app;
  const Ref<GameObject> robot = app.Spawn(R"(
SkeletonAnimation:
  skeleton:
    from: characters/forest/fox
    animations:
      hide_$(n): {each: 3, like: hide}
      show_$(n): {each: 3, like: show}
OnAnimationItem: {_skeletonAnimation: ., _robot: true, _sound2: sounds/minigames/fix}
)");
  robot->Find<OnAnimationItem>()->OnRobotAnimation("meh");
  robot->Find<OnAnimationItem>()->OnRobotAnimation("null");
  app.Step();
  std::vector<std::string> playing;
  // Part n has track n + 1, with the body's idle on track 0. After the two calls part 2 is shown,
  // parts 1 and 3 are hidden, and the sound has been heard once.
  for (const int track : {0, 2, 3, 4}) {
    playing.push_back(robot->Find<SkeletonAnimation>()->Current(track)->Name());
  }
  EXPECT_THAT(playing, testing::ElementsAre("idle", "hide_1", "show_2", "hide_3"));
  EXPECT_THAT(Playback::Played(), testing::ElementsAre("sounds/minigames/fix"));
}

TEST(DestroyItem, TakesEachModesWayToTheMouthAndIsParked) {
  // These are the places just before the first second is over. Two modes have reached the mouth at
  // (4, 0), the jump is 3 units above it, and the last mode is at Up, at (0, 2).
  const std::vector<std::pair<std::string, Vec2>> placeHalfway{{"_offTransparency", {4, 0}},
                                                               {"_upAndWaite", {4, 0}},
                                                               {"_jumbItem", {4, 3}},
                                                               {"_littelAndTransparent", {0, 2}}};
  for (const auto& [mode, halfway] : placeHalfway) {
    SCOPED_TRACE(mode);
    TestApp app;
    const Ref<GameObject> item = app.Spawn(fmt::format(R"(
children:
  Mouth: {{position: [4, 0]}}
  Up: {{position: [0, 2]}}
  Item:
    SpriteRenderer: worlds/forest/things#apple
    DestroyItem:
      {{{}: true, _spriteRenderer: ., _transform: Mouth, _transformUp: Up, _destroyTime: 1, _timeWaitDestroy: 3}}
)",
                                                       mode))
                                     ->FindChild("Item");
    CallOnAll(*item, "Destroy");
    app.Advance(0.95F);
    EXPECT_LT(glm::distance(Vec2(item->Position()), halfway), 0.1F);
    // At 2.45 seconds all four modes have brought the item to the mouth and shrunk it to nothing.
    app.Advance(1.5F);
    EXPECT_EQ(item->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(item->LocalScale(), Vec3(0));
    // A _destroyTime of 1 and a wait of 3 make 4 seconds, so by 4.45 the item is parked out of
    // sight at its full scale again.
    app.Advance(2);
    EXPECT_EQ(item->Position(), Vec3(0, 100, 0));
    EXPECT_EQ(item->LocalScale(), Vec3(1));
  }
}

TEST(DestroyItem, BringsOnItsCharactersOneByOneOrHidesThemAtOnce) {
  // One value fills both _appear and the guests' `active`. With false they start inactive and the
  // bell brings them on; with true they start active and the bell hides them.
  constexpr auto kParty = R"(
children:
  Bell: {{DestroyItem: {{_appear: {0}, _offTransparency: true, _transform: .., _skeletonAnimations: [Guest1, Guest2]}}}}
  Guest$(n):
    each: 2
    active: {0}
    SkeletonAnimation: {{skeleton: characters/forest/fox}}
    BoxCollider: {{enabled: false}}
    OnAnimationItem: {{_skeletonAnimation: ., _person: true}}
)";
  TestApp app;
  const Ref<GameObject> arriving = app.Spawn(fmt::format(kParty, false));
  const Ref<GameObject> hiding = app.Spawn(fmt::format(kParty, true));
  CallOnAll(*arriving->FindChild("Bell"), "Destroy");
  CallOnAll(*hiding->FindChild("Bell"), "Destroy");
  const GameObject& first = *arriving->FindChild("Guest1");
  // After 2.9 seconds the second guest of the hiding party is already playing "hide", while no
  // guest of the other party has come yet.
  app.Advance(2.9F);
  EXPECT_EQ(Playing(*hiding->FindChild("Guest2"), 0), "hide");
  EXPECT_FALSE(first.IsActive());
  app.Advance(0.6F);
  EXPECT_EQ(Playing(first, 0), "appear");
  // The collider is disabled in the template, so it is the arrival that makes the guest touchable.
  EXPECT_TRUE(first.Find<Collider>()->IsEnabled());
  EXPECT_FALSE(arriving->FindChild("Guest2")->IsActive());
  // Five seconds in, the first guest has finished appearing and idles, and the second is just
  // appearing. Guests therefore take turns and do not overlap in their entrances.
  app.Advance(1.5F);
  EXPECT_EQ(Playing(first, 0), "idle");
  EXPECT_EQ(Playing(*arriving->FindChild("Guest2"), 0), "appear");
}

TEST(QueueAnimation, TurnsEachThingIntoItsCharacterWhoThenLeaves) {
  TestApp app;
  const Ref<GameObject> queue = app.Spawn(R"(
QueueAnimation: {_gameObjects: [Box1, Box2], _onAnimationItem: [Guest1, Guest2], _startDestroy: 1}
children:
  Box$(n): {each: 2, DestroyItem: {_offTransparency: true, _transform: .., _timeWaitDestroy: 0.2}}
  Guest$(n):
    each: 2
    SkeletonAnimation: {skeleton: characters/forest/fox, animation: hide}
    MissionAnim: {}
    OnAnimationItem: {_skeletonAnimation: ., _person: true}
)");
  CallOnAll(*queue, "StartDestroy");
  // Box1 is gone after its wait of 0.2 seconds and its guest shows up in its place. The second
  // pair has not begun: Box2 is where it was, and Guest2 still plays the "hide" it was spawned
  // with.
  app.Advance(0.3F);
  EXPECT_EQ(queue->FindChild("Box1")->Position().y, 100);
  EXPECT_EQ(Playing(*queue->FindChild("Guest1"), 0), "show");
  EXPECT_EQ(queue->FindChild("Box2")->Position().y, 0);
  EXPECT_EQ(Playing(*queue->FindChild("Guest2"), 0), "hide");
  // By 2.5 seconds the first guest has left and is inactive, and the second has already been shown
  // and is on its way out on track 2.
  app.Advance(2.2F);
  EXPECT_FALSE(queue->FindChild("Guest1")->IsActive());
  EXPECT_EQ(Playing(*queue->FindChild("Guest2"), 2), "out");
}

TEST(FinisItemAnimation, SwallowsItsSweetsInTurnAndIsClosedByTheLast) {
  TestApp app;
  const Ref<GameObject> shop = app.Spawn(R"(
children:
  Stand: {position: [3, -2]}
  Jar:
    FinisItemAnimation: {DestroyTime: 0.5, NumberOfChildObjects: 2, _transform: Stand, _animation: [Sweet1, Sweet2, Sweet3]}
  Lid: {position: [0, 9], CoverAnimation: {_animation: Jar}}
  Sweet$(n): {each: 3, position: [0, 5], AnimationCandy: {_animation: Jar, _animationCover: Lid, _goPoint: Jar}}
)");
  const auto placeOf = [&](const char* name) { return shop->FindChild(name)->Position(); };
  shop->FindInChildren<FinisItemAnimation>()->FallingCandiesInJar();
  // With a DestroyTime of 0.5, the second sweet is falling just before the first second is over
  // and the third has not moved.
  app.Advance(0.95F);
  EXPECT_LT(placeOf("Sweet2").y, 5);
  EXPECT_EQ(placeOf("Sweet3").y, 5);
  app.Advance(1);
  // The lid has to wait for the last sweet, so just under two seconds in it is still up at y 9.
  EXPECT_EQ(placeOf("Lid").y, 9);
  app.Advance(3);
  // The jar begins at x 0 and the stand is at x 3. Finding both the last sweet and the lid at x 3
  // shows that they end up over the stand, and Number is back at 0 afterwards.
  EXPECT_EQ(placeOf("Sweet3"), Vec3(3, 0, 0));
  EXPECT_EQ(placeOf("Lid"), Vec3(3, -0.6F, 0));
  EXPECT_EQ(shop->FindInChildren<FinisItemAnimation>()->Number, 0);
}

TEST(AnimationBubble, FadesInAfterTwiceItsTimeAndShowsWhatFollowsLater) {
  TestApp app;
  const Ref<GameObject> bubble = app.Spawn(R"(
SpriteRenderer: {sprite: "minigames/stage/props#bubble", color: "#ffffff00"}
AnimationBubble: {_start: true, _spriteRenderer: ., _destroyTime: 1, _gameObject: Next}
children: {Next: {active: false}}
)");
  // The colour ends in 00, so the bubble starts fully transparent. A _destroyTime of 1 means a
  // wait of 2 seconds before the fade, and at 1.9 nothing may show yet.
  app.Advance(1.9F);
  EXPECT_EQ(bubble->Find<SpriteRenderer>()->GetColor().a, 0);
  app.Advance(2);
  EXPECT_EQ(bubble->Find<SpriteRenderer>()->GetColor().a, 1);
  // At 3.9 seconds the bubble is fully opaque but Next is still off; it turns on by 4.2, so it
  // follows the fade and does not come with it.
  EXPECT_FALSE(bubble->FindChild("Next")->IsActive());
  app.Advance(0.3F);
  EXPECT_TRUE(bubble->FindChild("Next")->IsActive());
}

}  // namespace
