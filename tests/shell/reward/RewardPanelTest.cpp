/*
 * Plays the reward panel from the end of a level to the ways on: coins fill a bar, a full bar
 * gives gifts, and gifts become album pieces. The fixture puts the real panel into a small
 * Gameplay scene with a bar of 100 coins. Open writes the progress, loads that scene and only then
 * switches the panel on, since the panel works from the stored values. The tests read back what
 * was saved, what is shown and which assets are still held, and the last but one plays the panel
 * in a real run.
 */
#include <limits>

#include "engine/audio/Playback.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/curtains/ScreenTransition.h"
#include "run/hub/GameState.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/SavedData.h"
#include "services/progress/Variables.h"
#include "shell/navigation/SceneLoader.h"
#include "shell/reward/CardContent.h"
#include "shell/reward/FinishPanel.h"
#include "support/BootGame.h"

namespace {

/// The real panel, in a scene that has no run.
class RewardPanelTest : public testing::Test {
 protected:
  RewardPanelTest() {
    BootGame(app);
    UseEmptyScenes({"Galary"});
    ContentFiles::Define(ContentFiles::Resolve("Gameplay"), R"(
      children:
        Camera: {Camera: {size: 5.4}, EventSystem: {}}
        Navigation: {Canvas: camera, children: {Exit: {from: foundations/kit/back-button}}}
        Reward:
          from: shell/reward/panel
          with: {backButton: Exit}
          children: {RewardPanel: {FinishPanel: {_maxCoin: 100}}})");
    app.LoadScene("Galary");
    app.Advance(1);
  }

  // Pieces are written straight to the preference behind the card stage, which allows values that
  // play would not produce, such as negative ones or more than the album holds.
  void Open(int carried, int collected, int pieces) {
    SaveProfil::SaveCoin(carried);
    Preferences::SetInt("CARD", pieces);
    Variables::CoinsPerLevel = collected;
    app.LoadScene("Gameplay");
    Panel().SetActive(true);
  }

  void TapGift() {
    ASSERT_TRUE(app.AdvanceUntil([] { return Shows("GiftPlace/Gift"); }, 15));
    // The gift has to be on show for a moment before a tap on its box counts.
    app.Advance(1.2F);
    app.Tap("Gift/Box");
  }

  // The search takes in inactive objects too, because Open needs the panel before it has been
  // switched on.
  static GameObject& Panel() { return World::Find<FinishPanel>(Search::All)->Owner(); }
  static bool Shows(const std::string& path) { return Panel().FindChild(path)->IsActive(); }

  /// The picture and place of each won piece, back to front.
  static std::vector<std::string> Pieces() {
    std::vector<std::string> pieces;
    for (const Ref<CardContent>& piece : Panel().FindAllInChildren<CardContent>()) {
      const Vec3 place = piece->Owner().LocalPosition();
      const Ref<Image> picture = piece->Owner().FindChild("Medal/Picture")->Find<Image>();
      pieces.push_back(
          fmt::format("{} {:.0f} {:.0f}", picture->GetSprite()->Name(), place.x, place.y));
    }
    return pieces;
  }

  TestApp app;
};

TEST_F(RewardPanelTest, SavesTheRewardBeforeTheBarMovesAndAlwaysEndsTheBar) {
  struct Case {
    int carried, collected, pieces, gifts, coinsAfter, piecesAfter;
  };
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  int levels = 0;
  // Collected coins count as at least 150 and at most 375, carried ones as 0 to 100, and each full
  // 100 is a gift. So 0 and 0 make 150: one gift, 50 left. 99 and 1000 make 99 + 375 = 474: four
  // gifts, 74 left. With 159 pieces only one is still to be won, so 320 gives one gift and keeps
  // 220.
  for (const Case& c : std::vector<Case>{{0, 0, 0, 1, 50, 1},
                                         {50, 250, 7, 3, 0, 10},
                                         {99, 1000, 0, 4, 74, 4},
                                         {0, 320, 159, 1, 220, 160},
                                         {kLeast, 200, kLeast, 2, 0, 2},
                                         {kMost, 150, 3, 2, 50, 5}}) {
    SCOPED_TRACE(levels);
    Open(c.carried, c.collected, c.pieces);
    // Read before the gift appears, so leaving during the bar cannot lose the reward.
    app.Advance(2.1F);
    EXPECT_EQ(*Variables::Gifts, c.gifts);
    EXPECT_EQ(SaveProfil::LoadCoin(), c.coinsAfter);
    EXPECT_EQ(SaveProfil::LoadCardStage(), c.piecesAfter);
    EXPECT_EQ(SavedData::GetTotalLevelsCount(), ++levels);
    EXPECT_TRUE(app.AdvanceUntil([] { return Shows("GiftPlace/Gift"); }, 10));
  }
}

TEST_F(RewardPanelTest, ABarThatDoesNotFillLeadsStraightToTheButtons) {
  // With a bar of 300 the 200 coins give no gift: the bar stops at two thirds, and all 200 are
  // saved for the next level.
  ContentFiles::Define(ContentFiles::Resolve("MainMenu"), R"(
    from: run/scene
    children: {Reward: {children: {RewardPanel: {FinishPanel: {_maxCoin: 300}}}}})");
  Variables::CoinsPerLevel = 200;
  app.LoadScene("MainMenu");
  Panel().SetActive(true);

  // Just before the end of the bar its sound still plays and the buttons are hidden; 1.2 seconds
  // later both have changed over.
  app.Advance(7.8F);
  EXPECT_FALSE(Shows("Next"));
  EXPECT_TRUE(Playback::IsPlaying("sounds/reward/bar"));
  app.Advance(1.2F);
  EXPECT_TRUE(Shows("Next") && Shows("Restart") && !Shows("GiftPlace/Gift"));
  EXPECT_FALSE(Playback::IsPlaying("sounds/reward/bar"));
  EXPECT_FLOAT_EQ(Panel().FindChild("CoinBar")->Find<Image>()->FillAmount(), 200.0F / 300);
  EXPECT_EQ(SaveProfil::LoadCoin(), 200);
  EXPECT_EQ(SaveProfil::LoadCardStage(), 0);
}

TEST_F(RewardPanelTest, AFullAlbumCountsNothing) {
  // More pieces than the album has count as a full album. The coins stay at 40, the level is not
  // counted and the buttons come without a bar.
  Open(40, 300, 500);
  app.Advance(3.1F);
  EXPECT_TRUE(Shows("Next") && Shows("Restart") && !Shows("CoinBar"));
  EXPECT_EQ(SaveProfil::LoadCoin(), 40);
  EXPECT_EQ(SavedData::GetTotalLevelsCount(), 0);
  app.Tap("Next");
  EXPECT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "Galary"; }));
}

TEST_F(RewardPanelTest, TheGiftSpreadsItsPiecesAndThenOffersTheWaysOn) {
  Open(0, 200, 7);
  TapGift();
  // A second tap on the open box must not open it again, hence one opening sound.
  app.Tap("Gift/Box");
  EXPECT_EQ(Playback::TimesPlayed("sounds/reward/gift-open"), 1);
  app.Advance(3);
  // Seven pieces were owned, so these are the eighth and ninth; the ninth one's picture is again
  // called piece-1.
  EXPECT_THAT(Pieces(), testing::ElementsAre("piece-8 -200 -200", "piece-1 200 -200"));
  EXPECT_TRUE(Shows("Safe/Album") && !Shows("Next"));

  // 99 carried and 375 collected make 474, which gives four pieces.
  Open(99, 375, 0);
  TapGift();
  app.Advance(3.8F);
  EXPECT_THAT(Pieces(), testing::ElementsAre("piece-1 -400 -300", "piece-2 0 -200",
                                             "piece-3 400 -200", "piece-4 -400 -200"));
  app.Advance(3.4F);
  for (const char* way : {"Next", "Restart", "Safe/Album"}) {
    EXPECT_TRUE(TestApp::CanTouch(*Panel().FindChild(way))) << way;
  }
  app.Tap("Safe/Album");
  // The album opened from here remembers that it follows a level, so the back key leads to Galary
  // and not to the main menu.
  ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "Atlas"; }));
  app.Advance(1.5F);
  app.PressBack();
  EXPECT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "Galary"; }));
}

TEST_F(RewardPanelTest, AMissingPictureStillLeavesAWayOn) {
  Open(0, 200, 0);
  // By now the reward has been worked out. Had the count been 161 from the start, the panel would
  // have taken the album for full and loaded no picture.
  app.Advance(3);
  // There is no piece 161.
  Preferences::SetInt("CARD", 161);
  // Nobody taps the gift here: the failed picture must not keep the child from the buttons.
  ASSERT_TRUE(app.AdvanceUntil([] { return Shows("Next"); }));
  EXPECT_TRUE(TestApp::CanTouch(*Panel().FindChild("Next")));
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("161")));
}

TEST_F(RewardPanelTest, LeavingAtAnyMomentReturnsEveryLoad) {
  // Counted in Galary before any panel is opened; every way of leaving has to come back to this
  // number.
  const int open = AssetHandle::OpenCount();
  const auto leave = [&] {
    app.LoadScene("Galary");
    app.Advance(1);
    EXPECT_EQ(AssetHandle::OpenCount(), open);
    EXPECT_FALSE(Playback::IsPlaying("sounds/reward/bar"));
  };
  // Leaves at three points between the panel's opening and the later part of its show.
  for (const float seconds : {0.5F, 2.5F, 5.0F}) {
    Open(0, 200, 0);
    app.Advance(seconds);
    leave();
  }
  // Leaves within the first frames after the gift appears, one frame later each time, to catch a
  // load that is still under way.
  for (int frames = 0; frames < 5; ++frames) {
    Open(0, 200, 0);
    ASSERT_TRUE(app.AdvanceUntil([] { return Shows("GiftPlace/Gift"); }));
    app.Step(frames);
    leave();
  }
  Open(0, 200, 0);
  TapGift();
  app.Advance(2);
  // 200 coins give two pieces, and each holds one load while it is on show.
  EXPECT_EQ(AssetHandle::OpenCount(), open + 2);
  leave();
}

TEST(RewardPanelInARun, RestartsTheLevelOnceAndAnswersTheBackKey) {
  TestApp app;
  BootGame(app);
  // Waits until the run exists and the blinds are open, since the game can be ended only then. It
  // serves the first run and the restarted one alike.
  const auto endRun = [&] {
    ASSERT_TRUE(
        app.AdvanceUntil([] { return GameState::Instance && !ScreenTransition::IsShown(); }));
    GameState::Instance->EndGame();
  };
  // A full album brings the buttons without a bar, so 3.5 seconds are enough to reach Restart.
  Preferences::SetInt("CARD", 160);
  Variables::LevelId = 1;
  AllServices::Single<SceneLoader>()->StartGame();
  endRun();
  app.Advance(3.5F);
  app.Tap("RewardPanel/Restart");
  // Restart has already been chosen, so this tap must be ignored; otherwise Galary would open
  // instead of a new run.
  app.Tap("RewardPanel/Next");

  // Emptied before the second run ends, so that its panel has a reward to count when the back key
  // is pressed.
  Preferences::SetInt("CARD", 0);
  endRun();
  EXPECT_EQ(Scenes::ActiveName(), "Gameplay");
  app.Advance(4.5F);
  app.PressBack();
  EXPECT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "Garage"; }));
  // The piece was saved although the panel was left early.
  EXPECT_GT(SaveProfil::LoadCardStage(), 0);
  EXPECT_FALSE(Playback::IsPlaying("sounds/reward/bar"));
}

TEST_F(RewardPanelTest, SixFireworksGoOffAndTheReviewIsAskedForOnlyWithTheButtons) {
  Open(0, 150, 0);
  TapGift();
  // The gift is already open, but the review waits until the buttons are shown. One level has been
  // counted by then, and a total of 1 is one that asks.
  EXPECT_FALSE(app.Logged("[ShowRateUsPopup]"));
  ASSERT_TRUE(app.AdvanceUntil([] { return Shows("Next"); }));
  EXPECT_TRUE(app.Logged("[ShowRateUsPopup] Conditions met (TotalLevels: 1)"));
  EXPECT_EQ(Playback::TimesPlayed("sounds/reward/firework"), 6);
}

}  // namespace
