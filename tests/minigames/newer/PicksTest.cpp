/*
 * Plays games of three picks from start to finish and checks what a child would see and hear. Each
 * stage has already started its mission and let three seconds pass, so a test opens with items
 * that can be touched. From there a test sends touches, advances simulated time, and reads the
 * scene, the count of sounds played and the game's Iteration, which goes up with right picks.
 * Waits add up within a test, so changing one Advance shifts the moment of the checks after it.
 */
#include <gmock/gmock.h>

#include "engine/audio/Playback.h"
#include "engine/content/Node.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "minigames/newer/NewerStage.h"
#include "minigames/newer/rewards/Bones.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kWrongSound = "sounds/minigames/wrong";

// The offset is in world units because it is added before the conversion to screen pixels.
Vec2 OnScreen(const GameObject& object, Vec2 offset) {
  return Camera::Main()->WorldToScreen(Vec2(object.Position()) + offset);
}

/// The x of every active object of that name, from left to right.
std::vector<float> PlacesOf(const NewerStage& stage, const std::string& name) {
  // The name is compared by its beginning, so "Customer" gathers all the numbered customers.
  // Sorting makes the result independent of the order of the children.
  std::vector<float> places;
  for (const Ref<GameObject>& child : stage.Game().Owner().Children()) {
    if (child->IsActive() && child->Name().starts_with(name)) {
      places.push_back(child->LocalPosition().x);
    }
  }
  std::ranges::sort(places);
  return places;
}

TEST(Picks, TheBubbleAsksInOrderAndTheLevelIsSavedBeforeTheRunEnds) {
  NewerStage stage("ocean", "ship");
  const SpriteRenderer& wanted = stage.Part<SpriteRenderer>("Wanted");
  int id = 0;
  for (const char* picture : {"flag", "planks", "hammer"}) {
    // The wait has to outlast the last reward and the bubble's own change of picture, since the
    // picture is then expected in plain white and at full scale.
    stage.Advance(2.5F);
    EXPECT_EQ(wanted.GetSprite()->Name(), picture);
    EXPECT_EQ(wanted.GetColor(), Color::White());
    EXPECT_FLOAT_EQ(wanted.Owner().WorldScale().x, 1);
    stage.Tap(stage.Named(fmt::format("item_{}", id++)));
  }
  // Each pair of waits brackets a moment. After the last pick the level is still unsaved at 2.9
  // seconds and saved at 3.1, and the run is still open at 5.9 and ended at 6.1. An end that came
  // before the save would fail here.
  stage.Advance(2.9F);
  EXPECT_FALSE(stage.IsRecorded());
  stage.Advance(0.2F);
  EXPECT_TRUE(stage.IsRecorded());
  stage.Advance(2.8F);
  EXPECT_EQ(stage.TimesEnded(), 0);
  stage.Advance(0.2F);
  EXPECT_EQ(stage.TimesEnded(), 1);
}

TEST(Picks, WrongTapsAllShakeButTheirSoundsNeverOverlap) {
  NewerStage stage("ocean", "ship");
  const Ref<GameObject> item = stage.Named("item_2");
  // No time passes between the three taps, so the second and third arrive while the first sound is
  // still playing and must add none.
  stage.Tap(item);
  stage.Tap(item);
  stage.Tap(item);
  stage.Advance(0.2F);
  EXPECT_NEAR(item->Angle(), 20, 6);
  EXPECT_EQ(Playback::TimesPlayed(kWrongSound), 1);

  // Three seconds let both the shake and the sound finish. The next tap is then heard at once,
  // without a further step, and none of these taps moves the game on.
  stage.Advance(3);
  EXPECT_NEAR(item->Angle(), 0, 0.01F);
  stage.Tap(item);
  EXPECT_EQ(Playback::TimesPlayed(kWrongSound), 2);
  EXPECT_EQ(stage.Game().Iteration(), 0);
}

TEST(Picks, ATapWhileARewardPlaysIsNeitherRightNorWrong) {
  NewerStage stage("candy", "bean-plant");
  stage.Tap(stage.Named("item_0"));
  stage.Advance(0.5F);
  // Half a second after the right pick its reward is still playing. item_1 would be the next right
  // one and item_2 a wrong one, so both kinds of early tap are covered.
  stage.Tap(stage.Named("item_1"));
  stage.Tap(stage.Named("item_2"));
  stage.Advance(0.2F);
  EXPECT_EQ(Playback::TimesPlayed(kWrongSound), 0);
  EXPECT_NEAR(stage.Named("item_1")->Angle(), 0, 0.01F);
  EXPECT_NEAR(stage.Named("item_2")->Angle(), 0, 0.01F);

  // The reward is over 2.7 seconds after the first pick, and item_1 must still count although it
  // was tapped too early.
  stage.Advance(2);
  ASSERT_EQ(stage.Game().Iteration(), 1);
  stage.Tap(stage.Named("item_1"));
  stage.Advance(2);
  EXPECT_EQ(stage.Game().Iteration(), 2) << "the early tap did not use the item up";
}

TEST(Picks, OnlyADropOnAnothersTargetIsWrongAndTheItemAlwaysComesBack) {
  NewerStage stage("forest", "jam");
  const Ref<GameObject> item = stage.Named("item_0");
  const Vec3 home = item->Position();

  // A drop 1.5 units above home touches no target, so the item goes back without the wrong sound.
  // The position is compared exactly, which means the flight has to end on home itself and not
  // just near it.
  stage.Drag(item, OnScreen(*item, {0, 1.5F}));
  stage.Advance(0.4F);
  EXPECT_EQ(item->Position(), home);
  EXPECT_EQ(Playback::TimesPlayed(kWrongSound), 0);

  // Jar3 belongs to another item. Half a second after the release the item is still more than 3
  // units below home and can't be touched; after a full second it is home and can be picked up
  // again.
  stage.Carry("item_0", "Jar3");
  stage.Release();
  stage.Advance(0.5F);
  EXPECT_LT(item->Position().y, home.y - 3) << "it shakes before it leaves";
  EXPECT_FALSE(stage.CanTouch(*item));
  stage.Advance(0.5F);
  EXPECT_EQ(item->Position(), home);
  EXPECT_TRUE(stage.CanTouch(*item));
  EXPECT_EQ(Playback::TimesPlayed(kWrongSound), 1);
}

TEST(Picks, ASecondFingerOnAHeldItemDoesNotMoveItsHome) {
  NewerStage stage("forest", "jam");
  const Ref<GameObject> item = stage.Named("item_0");
  const Vec3 home = item->Position();
  stage.Press(item);
  stage.Move(OnScreen(*item, {0, 1.5F}), 0, 10);
  // The second finger lands while the item is 1.5 units above its home. If that press stored the
  // current place as home, the item would return to the raised spot and the exact comparison would
  // fail.
  stage.Press(item, 1);
  stage.Release(1);
  stage.Release();
  stage.Advance(0.4F);
  EXPECT_EQ(item->Position(), home);
}

TEST(Picks, AnItemThatTouchesItsOwnTargetIsRightWhateverElseItHasCrossed) {
  // The two offsets end the carry on either side of the middle jar's centre, 1.6 units to the left
  // and 1 to the right. In both cases the item has crossed Jar1 first, and the pick counts at the
  // release, not while it is held.
  for (const float beyondMiddleJar : {-1.6F, 1.0F}) {
    NewerStage stage("forest", "jam");
    stage.Carry("item_1", "Jar1");
    // Round the spot where it would snap in by itself.
    stage.Move(OnScreen(*stage.Named("Jar1"), {0, 1}), 0, 5);
    stage.Move(OnScreen(*stage.Named("Jar2"), {beyondMiddleJar, 1}), 0, 20);
    stage.Advance(0.1F);
    EXPECT_EQ(stage.Game().Iteration(), 0);
    stage.Release();
    stage.Advance(0.1F);
    EXPECT_EQ(stage.Game().Iteration(), 1) << beyondMiddleJar;
  }
}

TEST(Picks, AnItemSnapsInWhileHeldAndStaysInsideWhenTheFingerLiftsLate) {
  NewerStage stage("forest", "jam");
  stage.Carry("item_2", "Jar3");
  // The finger wanders off to the bear after the snap and lifts 2.5 seconds later. The late
  // release must not pull the item out, so it is still a child of the jar, and its position is
  // relative to the jar.
  stage.Move(stage.Named("Bear"), 0, 20);
  stage.Advance(2.5F);
  stage.Release();

  const Ref<GameObject> item = stage.Named("item_2");
  EXPECT_EQ(item->Parent(), stage.Named("Jar3"));
  EXPECT_EQ(item->LocalPosition(), Vec3(0, -0.5F, 0));
  EXPECT_EQ(item->Find<SpriteRenderer>()->SortingOrder(), 3);
  EXPECT_FLOAT_EQ(stage.Named("Jar3")->FindChild("Lid")->LocalPosition().y, 2.2F);
}

TEST(Picks, MultipleItemsAllComeBackWholeWhileTheCustomersGrowInNumber) {
  NewerStage stage("candy", "sweet-stall");
  stage.Tap(stage.Named("item_0"));
  stage.Advance(5);
  EXPECT_TRUE(stage.Game().TouchableItems().empty());
  stage.Advance(4);
  // The row is centred on 0 with 3.4 units between neighbours: two customers stand at -1.7 and
  // 1.7, three at -3.4, 0 and 3.4.
  EXPECT_EQ(PlacesOf(stage, "Customer"), (std::vector{-1.7F, 1.7F}));

  stage.Tap(stage.Named("item_1"));
  stage.Advance(10);
  EXPECT_EQ(PlacesOf(stage, "Customer"), (std::vector{-3.4F, 0.0F, 3.4F}));
  EXPECT_EQ(stage.Game().TouchableItems().size(), 3);
  const auto pictures = stage.Named("items")->FindAllInChildren<SpriteRenderer>();
  EXPECT_EQ(pictures.size(), 6);
  for (const Ref<SpriteRenderer>& picture : pictures) {
    EXPECT_EQ(picture->GetColor(), Color::White());
    // Heights are taken relative to the stage's root, so the check holds wherever the root stands.
    EXPECT_NEAR(picture->Owner().Position().y - stage.Root().Position().y, 3, 0.5F);
  }
}

TEST(Picks, ARefusalThatARightPickCutsShortDoesNotSilenceLaterOnes) {
  constexpr std::string_view kRefusal = "sounds/creatures/small-no";
  NewerStage stage("candy", "sweet-stall");
  stage.Tap(stage.Named("item_1"));
  // Two wrong picks in a row give one refusal, because the second comes while the first is still
  // sounding. The right pick that follows cuts it short.
  stage.Tap(stage.Named("item_2"));
  EXPECT_EQ(Playback::TimesPlayed(kRefusal), 1);
  stage.Tap(stage.Named("item_0"));
  stage.Advance(9);

  // Two refusals with 2 seconds between them bring the count from 1 to 3. If the interrupted one
  // were still taken to be playing, the count would stay at 1.
  stage.Tap(stage.Named("item_2"));
  stage.Advance(2);
  stage.Tap(stage.Named("item_2"));
  EXPECT_EQ(Playback::TimesPlayed(kRefusal), 3);
}

TEST(Picks, AHandShowsAHesitatingChildTheWayUntilTheScreenIsTouched) {
  NewerStage stage("forest", "jam");
  const Ref<GameObject> hand = stage.Named("Hand");
  EXPECT_FALSE(hand->IsActive());
  ASSERT_TRUE(stage.AdvanceUntil([&] { return hand->IsActive(); }));
  EXPECT_EQ(hand->Position(), stage.Named("item_0")->Position());
  stage.Advance(1.4F);
  EXPECT_NEAR(hand->Position().x, stage.Named("Jar1")->Position().x, 0.01F);

  // Any touch sends the hand away, even one on the bear, and no time passes before the check, so
  // it has to vanish within the press itself.
  stage.Press(stage.Named("Bear"));
  EXPECT_FALSE(hand->IsActive());
}

TEST(Picks, LeavingDuringTheLastRewardNeitherSavesTheLevelNorEndsARun) {
  NewerStage stage("space", "launch-pads");
  for (const char* item : {"item_0", "item_1", "item_2"}) {
    // Seven seconds let the previous reward finish before the next tap. The last tap gets no such
    // wait, so Iteration is still 2 when the game is destroyed in the middle of its reward.
    stage.Advance(7);
    stage.Tap(stage.Named(item));
  }
  ASSERT_EQ(stage.Game().Iteration(), 2);
  stage.Game().Owner().Destroy();
  stage.Advance(10);
  EXPECT_FALSE(stage.IsRecorded());
  EXPECT_EQ(stage.TimesEnded(), 0);
}

TEST(Picks, ATemplateThatDoesNotFitItsClassIsRefusedWhenItIsRead) {
  // Each change is laid over the ship's game, and the second text is a part of the message that
  // the error must contain. A list that is too short, such as one time where three are needed, is
  // refused while spawning and not later in play.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Mission: {_numberIteration: 4}", "_numberIteration"},
      {"Mission: {_tMechanics: Swipe}", "Swipe"},
      {"Mission: {_tItem: Multiple}", "_itemSprites needs 6"},
      {"Anim_22: {_audios: [sounds/minigames/put]}", "_audios needs 3"},
      {"Anim_22: {_timeEndAnimations: [1]}", "a list of 3"},
      {"Anim_22: {_skeleton: Crab}", "break1"},
      {"Mission: {_tMechanics: Drag}", "played by tapping"}};
  TestApp app;
  for (const auto& [change, complaint] : cases) {
    EXPECT_THAT([&] { app.Spawn("{from: minigames/ocean/ship/game, " + change + "}"); },
                ThrowsMessage<ContentError>(HasSubstr(complaint)));
  }
}

TEST(Picks, BonesHideAndShowTheirSlots) {
  TestApp app;
  const Ref<GameObject> rabbit = app.Spawn(
      "{SkeletonAnimation: characters/forest/rabbit,"
      " BonesController: {DisableBonesStart: {_names: [tail]}}}");
  SkeletonAnimation& skeleton = *rabbit->Find<SkeletonAnimation>();
  // The controller is reached through its static Instance, so the rabbit has to be spawned before
  // this line.
  const auto bones = Gameplay::Mission::BonesController::Instance->DisableBonesStart;

  // True hides the slots listed in _names by setting their alpha to 0, and false brings them back
  // to 1. The head is not listed and must stay visible.
  bones->ActionWithBones(skeleton, true);
  EXPECT_EQ(skeleton.SlotColor("tail").a, 0);
  EXPECT_EQ(skeleton.SlotColor("head").a, 1);
  bones->ActionWithBones(skeleton, false);
  EXPECT_EQ(skeleton.SlotColor("tail").a, 1);
}

}  // namespace
