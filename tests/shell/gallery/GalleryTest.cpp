/*
 * Opens the gallery of worlds and checks its pages, level buttons and swipes. Each world has a
 * panel named after it whose Grid holds the level buttons; a page is at rest when its panel lies
 * at x = 0. Open chooses the world before loading the scene, because the gallery starts on the
 * current one, and ExpectToRestOn gives the row 2 seconds to settle. The Garage scene is empty
 * here, as only the change to it matters.
 */
#include "engine/audio/Playback.h"
#include "engine/content/Scenes.h"
#include "engine/core/Enum.h"
#include "engine/core/Screen.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/curtains/SceneTransition.h"
#include "services/content/IContentProvider.h"
#include "services/progress/SavedData.h"
#include "services/progress/Variables.h"
#include "shell/gallery/Level.h"
#include "support/BootGame.h"

namespace {

class Gallery : public testing::Test {
 protected:
  Gallery() {
    BootGame(app);
    UseEmptyScenes({"Garage"});
  }

  void Open(PackType world) {
    Variables::CurrentPack = world;
    app.LoadScene("Galary");
    app.Advance(1);
  }

  static Ref<GameObject> Panel(PackType world) { return World::FindObject(EnumName(world)); }
  // The id counts from 0 and is the button's place in the Grid; the panel must already have been
  // loaded.
  static GameObject& LevelButton(PackType world, int id) {
    return Panel(world)->FindChild("Grid")->Child(id);
  }

  void ExpectToRestOn(PackType world) {
    app.Advance(2);
    EXPECT_NEAR(Panel(world)->Position().x, 0, 0.01) << EnumName(world);
  }

  TestApp app;
};

TEST_F(Gallery, OpensOnTheCurrentWorldAndLoadsItsLevelsFirst) {
  Variables::CurrentPack = PackType::Halloween;
  app.LoadScene("Galary");
  // Stops as soon as the panel exists. If a Forest panel were there at that moment, the loading
  // would not have begun with the current world.
  ASSERT_TRUE(app.AdvanceUntil([] { return static_cast<bool>(Panel(PackType::Halloween)); }));
  EXPECT_NEAR(Panel(PackType::Halloween)->Position().x, 0, 0.01);
  EXPECT_FALSE(Panel(PackType::Forest));

  ExpectToRestOn(PackType::Halloween);
  EXPECT_EQ(World::FindAll<Level>(Search::All).size(), 6 * 8);
  EXPECT_FALSE(World::FindObject("Plug"));

  // A new screen shape must leave the same page in the middle.
  Screen::SetShape({.size = {1680, 720}});
  ExpectToRestOn(PackType::Halloween);
}

TEST_F(Gallery, EveryButtonShowsItsLevelsFirstItemOrAWholeAndChoosesThatLevel) {
  for (const PackType world : Variables::PackPriority) {
    Open(world);
    const Ref<WorldConfig> config = AllServices::Single<IContentProvider>()->GetWorldConfig();
    for (int id = 0; id < std::ssize(config->Levels); ++id) {
      const auto& items = config->Levels[id].Items;
      const Ref<GameObject> tile = LevelButton(world, id).FindChild("Tile");
      const Ref<GameObject> item = tile->FindChild("Picture");
      const Ref<GameObject> whole = tile->FindChild("Whole");
      // Exactly one of the two exists.
      EXPECT_NE(static_cast<bool>(item), static_cast<bool>(whole));
      if (item) {
        EXPECT_EQ(item->Find<Image>()->GetSprite()->Address(), items.front().address);
      }
    }
    // The offset gives each world another level, so a LevelId left over from the round before
    // cannot pass for the right one.
    const int chosen = Variables::GetPackIndexByPriority() + 2;
    // Points to a wrong world before the tap, so the button has to set the right one itself; Candy
    // needs a different decoy.
    Variables::CurrentPack = world == PackType::Candy ? PackType::Forest : PackType::Candy;
    app.Tap(LevelButton(world, chosen));
    app.Advance(1.5F);
    EXPECT_EQ(*Variables::CurrentPack, world);
    EXPECT_EQ(*Variables::LevelId, chosen);
    EXPECT_EQ(Scenes::ActiveName(), "Garage");
  }
}

// The curtain is still closing when the back key comes, and a second change would cut in full view.
TEST_F(Gallery, TheBackKeyWaitsForNoFadeThatIsUnderWay) {
  Open(PackType::Forest);
  app.Tap(LevelButton(PackType::Forest, 0));
  app.Advance(0.2F);
  app.PressBack();
  const Ref<SceneTransition> curtain = SceneTransition::_instance();
  std::vector<std::string> cuts;
  // Records each scene change with the curtain's opacity at that frame, until input is free or
  // three changes have been seen. A back press that got through would add a second entry.
  for (std::string scene = Scenes::ActiveName(); cuts.size() < 3 && curtain->BlocksInput();) {
    app.Step();
    if (Scenes::ActiveName() != scene) {
      scene = Scenes::ActiveName();
      cuts.push_back(fmt::format("{} at {:.2f}", scene, curtain->Alpha()));
    }
  }
  EXPECT_THAT(cuts, testing::ElementsAre("Garage at 1.00"));
  app.Advance(1);
  EXPECT_EQ(Scenes::ActiveName(), "Garage");
  EXPECT_EQ(curtain->Alpha(), 0);
  EXPECT_FALSE(curtain->BlocksInput());
}

TEST_F(Gallery, OnlyAWonLevelWearsItsCheckMark) {
  Variables::CurrentPack = PackType::Candy;
  Variables::LevelId = 5;
  SavedData::MissionComplete();
  for (const PackType world : {PackType::Forest, PackType::Candy}) {
    Open(world);
    for (int id = 0; id < 8; ++id) {
      // Forest has a level 5 too, so the mark must depend on the world as well as on the id.
      EXPECT_EQ(LevelButton(world, id).FindChild("Tile/Check")->Find<Image>()->IsEnabled(),
                world == PackType::Candy && id == 5);
    }
  }
}

TEST_F(Gallery, ASlowDragSettlesOnTheNearestPageAndAFlingTurnsItButNotPastTheEnd) {
  const auto turns = [] { return Playback::TimesPlayed("sounds/interface/scroll-long"); };
  Open(PackType::Ocean);
  // The drag starts on a level button and must neither open that level nor turn the page.
  app.Drag(LevelButton(PackType::Ocean, 3), {600, 400}, 90);
  ExpectToRestOn(PackType::Ocean);
  // 800 pixels in 240 frames is slow, so the row settles on the nearest page without the turning
  // sound.
  app.Drag({1100, 400}, {300, 400}, 240);
  ExpectToRestOn(PackType::Halloween);
  EXPECT_EQ(turns(), 0);

  app.Drag({900, 400}, {550, 400}, 10);
  ExpectToRestOn(PackType::Christmas);
  app.Drag({1200, 400}, {100, 400}, 6);
  ExpectToRestOn(PackType::Space);
  // Space is the last page. This fling goes nowhere but still sounds, which makes three.
  app.Drag({1200, 400}, {100, 400}, 6);
  ExpectToRestOn(PackType::Space);
  EXPECT_EQ(turns(), 3);
  EXPECT_EQ(Scenes::ActiveName(), "Galary");
}

// A small child's finger goes a short way or sweeps across most of the screen, slowly or quickly,
// and lets go while it still moves.
TEST_F(Gallery, OneSwipeOfASmallFingerTurnsOnePageOnAnyScreen) {
  constexpr float kShortSwipeInches = 1;
  constexpr float kSweepShare = 0.7F;
  for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
    Screen::SetShape({.size = size});
    Open(PackType::Ocean);
    for (const float length : {kShortSwipeInches * Screen::Dpi(), kSweepShare * size.x}) {
      // Half the length goes to each side of the middle, which keeps the swipe on the screen: 0.7
      // of 1280 is 896, so it runs from 1088 to 192.
      const Vec2 reach(length / 2, 0);
      for (const float seconds : {0.8F, 0.15F, 0.05F}) {
        SCOPED_TRACE(fmt::format("{}x{}, {} px in {} s", size.x, size.y, length, seconds));
        const int frames = static_cast<int>(seconds / TestApp::kFrame);
        app.Drag(size / 2.0F + reach, size / 2.0F - reach, frames);
        ExpectToRestOn(PackType::Halloween);
        // The same way back, so each round starts on Ocean again.
        app.Drag(size / 2.0F - reach, size / 2.0F + reach, frames);
        ExpectToRestOn(PackType::Ocean);
      }
    }
  }
}

TEST_F(Gallery, CannotStartWithoutTheForest) {
  // The list names Candy alone, and the error must name the missing Forest.
  app.Spawn("LevelsPanel: {_panels: [{PackType: Candy}]}");
  app.Step();
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Forest")));
}

TEST_F(Gallery, ThePlugGoesOnceItsWorldIsInTheGame) {
  // Space exists as a world, so the plug that stands in for it is switched off.
  const auto plugged =
      app.Spawn("{PlugController: {_plug: Plug, _nextPack: Space}, children: {Plug: {}}}");
  EXPECT_FALSE(plugged->Child(0).IsActive());
}

}  // namespace
