/*
 * Drives the scene loader and the back key between scenes that are empty, so that only the
 * navigation itself is at work. Enter loads a scene and adds a back button handler with a chosen
 * action; SceneAfterChange then gives a change time to finish and names the scene that is active.
 * The tests call the loader directly or press back, and check the curtain, the blinds, the sound
 * and multi-touch along the way.
 */
#include "engine/audio/Playback.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Scenes.h"
#include "engine/input/Input.h"
#include "foundations/back/QuitGamePopup.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/curtains/ScreenTransition.h"
#include "run/hub/Way.h"
#include "services/progress/Variables.h"
#include "shell/navigation/SceneLoader.h"
#include "shell/navigation/SystemButtonBack.h"
#include "support/BootGame.h"

namespace {

class NavigationTest : public testing::Test {
 protected:
  NavigationTest() {
    UseEmptyScenes({"MainMenu", "Galary", "Garage", "Gameplay", "Atlas", "ForParents"});
    BootGame(app);
    loader = AllServices::Single<SceneLoader>();
  }

  // The action is pasted into the list of OnBack, so an empty string gives a handler that does
  // nothing. NextScene sits on the same object, which lets an action call it by name.
  void Enter(const std::string& scene, const std::string& onBack) {
    app.LoadScene(scene);
    app.Spawn("{NextScene: {}, SystemButtonBack: {OnBack: [" + onBack + "]}}");
    app.Advance(1);
  }

  // Also serves to prove that nothing happened: if no change was started, the old scene's name
  // comes back.
  std::string SceneAfterChange() {
    app.Advance(1.5F);
    return Scenes::ActiveName();
  }

  TestApp app;
  Ref<SceneLoader> loader;
};

TEST_F(NavigationTest, ARunLoadsInSilenceBehindBlindsThatStayClosed) {
  Enter("Garage", "");
  // Coins and a moved way point are left over on purpose, so that the resets made by StartGame can
  // be seen.
  Variables::CoinsPerLevel = 12;
  Way::MovePoint(0);
  EXPECT_FLOAT_EQ(Way::PositionX->front(), 31.99F);
  loader->StartGame();
  EXPECT_EQ(*Variables::CoinsPerLevel, 0);
  EXPECT_EQ(Way::PositionX->front(), 0);

  ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "Gameplay"; }, 1));
  // Silence holds at the moment the scene arrives. Three seconds later the forest music plays,
  // while the blinds are still fully closed.
  EXPECT_THAT(Playback::Playing(), testing::IsEmpty());
  app.Advance(3);
  EXPECT_EQ(ScreenTransition::Instance()->Alpha(), 1);
  EXPECT_EQ(SceneTransition::_instance()->previouSceneName, "Garage");
  EXPECT_TRUE(Playback::IsPlaying("sounds/music/forest"));
}

TEST_F(NavigationTest, TheAlbumLeadsBackToWhereItWasOpenedFrom) {
  // No album has been opened yet, and the way back then leads to the main menu.
  loader->LoadPreviousScene();
  EXPECT_EQ(SceneAfterChange(), "MainMenu");
  for (const auto& [afterLevel, back] : {std::pair{true, "Galary"}, {false, "MainMenu"}}) {
    loader->LoadAtlas(afterLevel);
    EXPECT_EQ(SceneAfterChange(), "Atlas");
    loader->LoadPreviousScene();
    EXPECT_EQ(SceneAfterChange(), back);
  }
}

TEST_F(NavigationTest, BothWaysOutOfARunEndMultiTouch) {
  Enter("Gameplay", "NextScene.ExitGameplay");
  // Switched on by hand, as the empty Gameplay scene does not do it.
  Input::SetMultiTouch(true);
  app.PressBack();
  EXPECT_EQ(SceneAfterChange(), "Garage");
  EXPECT_FALSE(Input::MultiTouch());

  Input::SetMultiTouch(true);
  loader->LoadNextLevel();
  EXPECT_EQ(SceneAfterChange(), "Galary");
  EXPECT_FALSE(Input::MultiTouch());
}

TEST_F(NavigationTest, AScreenAnswersOnlyTheFirstPressOfTheBackKey) {
  Enter("Garage", "NextScene.LoadSceneByName: Galary");
  app.PressBack();
  app.PressBack();

  EXPECT_EQ(SceneAfterChange(), "Galary");
  EXPECT_EQ(Playback::TimesPlayed("sounds/interface/curtain"), 1);
}

TEST_F(NavigationTest, TheBackKeyOpensAndClosesAScreensQuitPanel) {
  app.LoadScene("MainMenu");
  app.Spawn(R"(
Canvas: {}
EventSystem: {}
SystemButtonBack: {_quitPopup: ':QuitGamePopup', _disableObj: false}
children:
  Quit: {from: foundations/kit/quit-panel}
)");
  int backs = 0;
  World::Find<SystemButtonBack>()->OnBack.Subscribe(loader, [&] { ++backs; });
  app.Advance(1);

  for (const bool shown : {true, false}) {
    app.PressBack();
    app.Advance(1);
    // The first press raises OnBack and opens the panel; the second only closes it, so the count
    // stays at 1 both times.
    EXPECT_EQ(QuitGamePopup::Instance->IsPopupShowed(), shown);
    EXPECT_EQ(backs, 1);
  }
}

TEST_F(NavigationTest, TheBackKeyIsLeftAloneInTheParentsAreaAndBehindTheBlinds) {
  Enter("ForParents", "NextScene.LoadSceneByName: MainMenu");
  app.PressBack();
  EXPECT_EQ(SceneAfterChange(), "ForParents");

  Enter("Garage", "NextScene.LoadSceneByName: Galary");
  loader->StartGame();
  // The blinds are already at work after 0.2 seconds, so the press must not replace the run with
  // Galary.
  app.Advance(0.2F);
  app.PressBack();
  EXPECT_EQ(SceneAfterChange(), "Gameplay");
}

// The child is left on the screen that was there, which still works.
TEST_F(NavigationTest, ARunSceneThatCannotBeLoadedOpensTheBlindsAgain) {
  Enter("Garage", "NextScene.LoadSceneByName: Galary");
  // Gameplay is redefined with a part that does not exist, which makes its load fail after the
  // blinds have closed.
  ContentFiles::Define(ContentFiles::Resolve("Gameplay"), "NoSuchPart: {}");
  loader->StartGame();
  app.Advance(3);
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("NoSuchPart")));
  EXPECT_EQ(ScreenTransition::Instance()->Alpha(), 0);
  app.PressBack();
  EXPECT_EQ(SceneAfterChange(), "Galary");
}

}  // namespace
