/*
 * Checks the playback of skeleton animations on a small puppet: mixing of tracks, queueing,
 * events, skins and drawing. The puppet is defined as YAML and borrows its pictures from a sheet
 * of the app's content. Its position is read as the shift of its bounds from rest, and what its
 * tracks report is gathered in one list, whose order the tests compare. SetAnimation applies the
 * first pose at once, while events and completions need frames to run.
 */
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Stage.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Distances in the file are a hundredth of a world unit, and y runs downwards: the move [300,
// -100] of far is 3 to the right and 1 up. far has a single key at time 0, so its length is
// written out. Slots with no-such-part test what happens when a picture is missing; only the
// optional eyes may do that.
constexpr std::string_view kPuppet = R"(
sheet: characters/forest/rabbit
bones:
  root: {at: [0, 0]}
  eyes: {parent: root}
slots:
  eyes: {optional: true}
  hat: {bone: eyes, picture: ~}
skins:
  sleepy: {eyes: eyes-closed, hat: nose}
  lacking: {eyes: no-such-part}
animations:
  slide:
    bones: {root: {move: [[0, 0, 0, linear], [1, 100, 0]]}}
    events: [[0, sound, start], [0.5, sound, middle]]
  far: {mix: 0.5, duration: 1, bones: {root: {move: [[0, 300, -100]]}}}
  turn: {bones: {root: {rotate: [[0, 90]]}}}
  wink: {slots: {eyes: {picture: [[0, eyes-happy], [0.5, no-such-part]]}}}
)";

class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    ContentFiles::Define("puppet", kPuppet);
    puppet = app.Spawn("SkeletonAnimation: puppet")->Find<SkeletonAnimation>();
    // Taken before any animation is set, as Shift measures from here.
    rest = puppet->Bounds().Centre();
  }

  Vec2 Shift() const { return puppet->Bounds().Centre() - rest; }

  bool Shows(std::string_view slot, const std::string& part) const {
    // Two sprites count as the same part if they show the same area of the sheet.
    return puppet->SlotPicture(slot)->Uv() ==
           Assets::Load<Sprite>("characters/forest/rabbit#" + part)->Uv();
  }

  // Subscribing after the animation was set is early enough even for the event at time 0, since
  // events are reported in a later frame. For events it is the text that is noted, not the name.
  Ref<TrackEntry> Watch(const Ref<TrackEntry>& entry) {
    entry->Completed.Subscribe(puppet, [&](TrackEntry& e) { heard.push_back(e.Name() + " done"); });
    entry->Ended.Subscribe(puppet, [&](TrackEntry& e) { heard.push_back(e.Name() + " ended"); });
    entry->EventReached.Subscribe(
        puppet, [&](TrackEntry&, const SkeletonEvent& event) { heard.push_back(event.text); });
    return entry;
  }

  TestApp app;
  Ref<SkeletonAnimation> puppet;
  Vec2 rest;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItKeysUntilItIsEmptied) {
  puppet->SetAnimation(0, "slide", false);
  puppet->SetAnimation(1, "wink", false);
  app.Advance(0.4F);
  // Track 1 is above track 0 but keys only the eyes, so the slide moves on: 0.4 of the way to 1.
  EXPECT_NEAR(Shift().x, 0.4F, 0.02F);
  puppet->SetAnimation(5, "far", false);
  app.Advance(2);
  EXPECT_NEAR(Shift().x, 3, 0.01F);
  EXPECT_NEAR(Shift().y, 1, 0.01F) << "the file's y runs downwards";
  // Takes effect at once, with no frame in between, and uncovers the lower tracks.
  puppet->SetEmptyAnimation(5);
  EXPECT_NEAR(Shift().x, 1, 0.01F) << "the finished slide holds its last pose";
}

TEST_F(SkeletonTest, TurnsAreClockwiseAndCarryTheChildren) {
  EXPECT_NEAR(rest.y, 1.95F, 0.03F);
  puppet->SetAnimation(0, "turn", false);
  // A quarter turn clockwise takes a point (x, y) to (y, -x), so the old height becomes the new x.
  EXPECT_NEAR(puppet->Bounds().Centre().x, rest.y, 0.01F);
}

TEST_F(SkeletonTest, AReplacementFadesInOverItsMix) {
  puppet->SetAnimation(0, "slide", false);
  app.Advance(1.1F);
  puppet->SetAnimation(0, "far", false);
  app.Advance(0.25F);
  // The mix lasts 0.5, so it is half done: from the slide's end at 1 halfway to 3 is 2.
  EXPECT_NEAR(Shift().x, 2, 0.08F);
  app.Advance(0.3F);
  EXPECT_NEAR(Shift().x, 3, 0.01F);
}

TEST_F(SkeletonTest, ALoopReportsEveryRoundAndTheQueueWaitsForItsEnd) {
  Watch(puppet->SetAnimation(0, "slide", true));
  app.Advance(1.2F);
  // One round lasts 1 second, so by 1.2 the first is complete and the second has begun with its
  // own start.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "middle", "slide done", "start"));
  Watch(puppet->QueueAnimation(0, "far", false));
  app.Advance(4);
  // The second round is played out before far begins, and no third start is heard. far completes
  // but does not end, since nothing replaces it.
  EXPECT_THAT(heard, ElementsAre("middle", "slide done", "slide ended", "far done"));
}

TEST_F(SkeletonTest, ADelayCountsFromTheStartOfTheEntryBeforeOrFromNow) {
  puppet->SetAnimation(0, "slide", false);
  app.Advance(0.5F);
  // Counted from the start of slide 0.5 seconds ago, so it is due in 1 second, although slide
  // itself is over before that.
  const Ref<TrackEntry> behind = puppet->QueueAnimation(0, "far", false, 1.5F);
  // Track 3 is empty, so the delay counts from now and is due at the same moment. The checks lie
  // at 0.9 and 1.1 seconds.
  const Ref<TrackEntry> alone = puppet->QueueAnimation(3, "wink", false, 1);
  app.Advance(0.9F);
  EXPECT_NE(puppet->Current(0), behind);
  EXPECT_NE(puppet->Current(3), alone);
  app.Advance(0.2F);
  EXPECT_EQ(puppet->Current(0), behind);
  EXPECT_EQ(puppet->Current(3), alone);
}

TEST_F(SkeletonTest, AListenerMayStartTheNextAnimationAndAReplacedOneNeverCompletes) {
  const Ref<TrackEntry> first = Watch(puppet->SetAnimation(0, "far", false));
  // Subscribed after the listener from Watch, so "far done" is noted before this one replaces the
  // entry and ends it.
  first->Completed.Subscribe(puppet,
                             [&](TrackEntry&) { Watch(puppet->SetAnimation(0, "slide", false)); });
  app.Await(first->Completion());
  app.Advance(0.2F);
  const Task<> second = puppet->Current(0)->Completion();
  // slide is replaced long before its end at 1. Its waiting task is cancelled, and the list below
  // has "slide ended" without "slide done".
  puppet->SetEmptyAnimation(0);
  app.Advance(2);
  EXPECT_THROW(app.Await(second), Cancelled);
  EXPECT_THAT(heard, ElementsAre("far done", "far ended", "start", "slide ended"));
}

TEST_F(SkeletonTest, SkinsAndKeysChoosePicturesAndAMissingOptionalOneKeepsTheSetup) {
  EXPECT_FALSE(puppet->SlotPicture("hat"));
  puppet->SetSkin("lacking");
  // The skin names a part that is not on the sheet. The slot is optional, so it keeps the picture
  // it was set up with.
  EXPECT_TRUE(Shows("eyes", "eyes"));
  puppet->SetSkin("sleepy");
  EXPECT_TRUE(Shows("hat", "nose"));
  puppet->SetAnimation(0, "wink", false);
  EXPECT_TRUE(Shows("eyes", "eyes-happy"));
  app.Advance(0.6F);
  // The key at 0.5 names a missing part, so the slot goes back to what the skin gives it and does
  // not keep the last key's picture.
  EXPECT_TRUE(Shows("eyes", "eyes-closed"));
}

TEST_F(SkeletonTest, IsDrawnInTheWorldAndOnACanvasExceptForHiddenSlots) {
  app.Spawn("Camera: {}");
  app.Spawn("{Canvas: {}, children: {Toy: {SkeletonGraphic: puppet}}}");
  const auto quadsDrawn = [&] {
    app.Step();
    DrawList list;
    Stage::Compose(list);
    // Every picture is drawn with four corners of its own.
    return list.Vertices().size() / 4;
  };
  // One pair of eyes in the world and one on the canvas. The hat has no picture and adds nothing.
  EXPECT_EQ(quadsDrawn(), 2U);
  puppet->SetSlotAlpha("eyes", 0);
  // wink keys the picture but not the alpha, so the eyes stay hidden. The toy on the canvas has
  // slots of its own and is still drawn.
  puppet->SetAnimation(0, "wink", false);
  EXPECT_EQ(quadsDrawn(), 1U);
  puppet->ResetSlots();
  EXPECT_EQ(quadsDrawn(), 2U);
}

TEST_F(SkeletonTest, UnknownNamesAreErrorsThatSayWhere) {
  int count = 0;
  for (const std::string mistake : {
           "bones: {tail: {parent: oops}}",
           "slots: {oops: {bone: root}}",
           "skins: {party: {hat: oops}}",
           "skins: {party: {oops: nose}}",
           "animations: {nod: {like: oops}}",
           "animations: {nod: {bones: {oops: {rotate: [[0, 1]]}}}}",
           "animations: {nod: {slots: {oops: {alpha: [[0, 1]]}}}}",
           "animations: {nod: {slots: {hat: {picture: [[0, oops]]}}}}",
       }) {
    // Each mistake gets an address of its own, so that no earlier definition or loaded asset is
    // used in its place.
    const std::string address = "broken" + std::to_string(++count);
    ContentFiles::Define(address, "from: puppet\n" + mistake);
    EXPECT_THAT([&] { Assets::Load<SkeletonData>(address); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr(".yaml:2"), HasSubstr("oops"))))
        << mistake;
  }
  EXPECT_THAT([&] { app.Spawn("SkeletonAnimation: {skeleton: puppet, animation: oops}"); },
              ThrowsMessage<ContentError>(AllOf(HasSubstr(".yaml:1"), HasSubstr("oops"))));
  EXPECT_THROW(puppet->SetAnimation(0, "oops", false), ContentError);
}

TEST_F(SkeletonTest, ACritterThatLeftComesBackWhateverTracksAreUsed) {
  puppet->SetData(Assets::Load<SkeletonData>("characters/forest/hedgehog"));
  // The full height, taken while the new skeleton is at rest; every return has to come back to it.
  const float height = puppet->Bounds().Height();
  int track = 0;
  for (const auto& [leave, enter] :
       {std::pair("hide", "show"), {"out", "appear"}, {"out", "final"}}) {
    // Each animation goes on a track above all before it, six in the end. The lower ones hold
    // their last poses, and the new one has to win over them.
    app.Await(puppet->SetAnimation(track++, leave, false)->Completion());
    EXPECT_NEAR(puppet->Bounds().Height(), 0, 0.01F) << leave;
    app.Await(puppet->SetAnimation(track++, enter, false)->Completion());
    EXPECT_NEAR(puppet->Bounds().Height(), height, 0.1F) << enter;
  }
}

}  // namespace
