/*
 * Walks through the game as a player would, from the intro by way of the gallery and the garage
 * into a run and back, using touches and the back key. Steps wait with AdvanceUntil until a button
 * can be touched, then allow some extra time for curtains and movement to end. Other tests break a
 * screen's content, leave screens at awkward frames or measure the buttons on several screen
 * shapes. Vehicles, colours and levels are counted from 0 in saved data but from 1 in object
 * names.
 */
#include "engine/content/AssetHandle.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/curtains/ScreenTransition.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/Variables.h"
#include "services/vehicles/TransportSkin.h"
#include "support/BootGame.h"

namespace {

/// Fails unless the object comes within reach of a finger.
void TapWhenFree(TestApp& app, const std::string& path) {
  // A failed ASSERT only returns from this function; a caller that must stop as well needs
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(app.AdvanceUntil([&] { return app.CanTouch(path); })) << path;
  app.Tap(path);
}

/// The picture of the body of the vehicle that is nearest to the middle of the screen.
std::string VehicleOnShow() {
  const auto distance = [](const Ref<TransportSkin>& skin) {
    return std::abs(skin->Owner().Position().x - Camera::Main()->Owner().Position().x);
  };
  // At least one skin must be in the world, because std::ranges::min may not be given an empty
  // range.
  const Ref<TransportSkin> skin = std::ranges::min(World::FindAll<TransportSkin>(), {}, distance);
  return skin->Owner().FindChild("body")->Find<SpriteRenderer>()->GetSprite()->Address();
}

void LaunchAndGoToTheGarage(TestApp& app) {
  app.LoadScene("IntroScene");
  TapWhenFree(app, "ScrollView_rect/1");
  TapWhenFree(app, "Forest/Grid/Level2");
  // Start is waited for but not tapped, so that the callers begin in a garage that has come to
  // rest.
  ASSERT_TRUE(app.AdvanceUntil([&] { return app.CanTouch("Safe/Start"); }));
  app.Advance(1);
}

TEST(WayToTheRun, TheGarageCanBeLeftWhileAFingerDragsTheRow) {
  TestApp app;
  ASSERT_NO_FATAL_FAILURE(LaunchAndGoToTheGarage(app));
  app.Press({900, 400});
  app.Move({700, 400}, 0, 20);
  // The finger is still down here; leaving must not wait for its release.
  app.PressBack();
  app.Advance(1);
  EXPECT_EQ(Scenes::ActiveName(), "Galary");
}

TEST(WayToTheRun, TouchesAloneLeadIntoARunAndOutAgainAndTheChoiceOutlivesTheApp) {
  const std::string blueBus = "vehicles/school-bus/school-bus#body@blue";
  TestApp app;
  ASSERT_NO_FATAL_FAILURE(LaunchAndGoToTheGarage(app));
  app.Drag({900, 400}, {500, 400}, 30);
  app.Advance(1.2F);
  // Card 2 is vehicle 1 and Colour3 is colour 2, the blue one of this vehicle.
  TapWhenFree(app, "2/Colours/Colour3/Button");
  TapWhenFree(app, "Safe/Start");

  ASSERT_TRUE(app.AdvanceUntil([&] { return app.CanTouch("Exit"); }));
  app.Advance(2);
  EXPECT_EQ(Scenes::ActiveName(), "Gameplay");
  // The button Level2 stands for id 1.
  EXPECT_EQ(*Variables::LevelId, 1);
  EXPECT_EQ(VehicleOnShow(), blueBus);

  // Each step back is one tap: from the run to the garage, from there to the gallery, and then to
  // the menu.
  for (const auto& [button, scene] :
       {std::pair{"Exit", "Garage"}, {"Safe/Back", "Galary"}, {"Safe/Back", "MainMenu"}}) {
    TapWhenFree(app, button);
    app.Advance(1);
    EXPECT_EQ(Scenes::ActiveName(), scene);
  }

  app.Relaunch();
  // Nothing is chosen this time, so the blue bus can only come from what was saved.
  ASSERT_NO_FATAL_FAILURE(LaunchAndGoToTheGarage(app));
  EXPECT_EQ(VehicleOnShow(), blueBus);
}

// A small child's tap is often over before a frame is, so the window reports its press and its
// release together, and a second tap may follow as quickly.
TEST(WayToTheRun, TapsQuickerThanAFrameLeadIntoARunAndOutAgain) {
  for (const int times : {1, 2}) {
    SCOPED_TRACE(fmt::format("{} taps at once", times));
    TestApp app;
    const auto tap = [&](ScreenSpot spot) { app.QuickTap(spot, times); };
    const auto tapWhenFree = [&](const std::string& path) {
      ASSERT_TRUE(app.AdvanceUntil([&] { return app.CanTouch(path); })) << path;
      tap(path);
    };
    app.LoadScene("IntroScene");
    tapWhenFree("ScrollView_rect/1");
    tapWhenFree("Forest/Grid/Level2");
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.CanTouch("Safe/Start"); }));
    app.Advance(1);
    // The second tap of a double one lands on the vehicle that the first is fetching.
    tap({1220, 380});
    app.Advance(1.2F);
    // With two taps at once, the second must not fetch vehicle 2 as well.
    EXPECT_EQ(SaveProfil::LoadIdTransport(), 1);
    tapWhenFree("2/Colours/Colour3/Button");
    EXPECT_EQ(SaveProfil::LoadColor(1), 2);
    tapWhenFree("Safe/Start");
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.CanTouch("Exit"); }));
    app.Advance(2);
    EXPECT_EQ(Scenes::ActiveName(), "Gameplay");
    EXPECT_EQ(*Variables::LevelId, 1);

    for (const auto& [button, scene] :
         {std::pair{"Exit", "Garage"}, {"Safe/Back", "Galary"}, {"Safe/Back", "MainMenu"}}) {
      tapWhenFree(button);
      app.Advance(1.5F);
      EXPECT_EQ(Scenes::ActiveName(), scene);
    }
  }
}

TEST(WayToTheRun, TheBackKeyLeadsOutOneScreenAtATime) {
  TestApp app;
  BootGame(app);
  app.LoadScene("Garage");
  for (const char* scene : {"Galary", "MainMenu"}) {
    app.Advance(1);
    // The second press follows while the first change is under way and must not count: from the
    // garage the gallery is expected, not the menu.
    app.PressBack();
    app.PressBack();
    app.Advance(1);
    EXPECT_EQ(Scenes::ActiveName(), scene);
  }
}

// An invisible curtain could still swallow touches, so both conditions are needed.
bool IsOpen(const Curtain& curtain) {
  return curtain.Alpha() == 0 && !curtain.BlocksInput();
}

// Behind the blinds, where the back key does nothing, a child could only wait.
TEST(WayToTheRun, AScreenThatCannotBeBuiltGivesWayToTheGalleryWithTheCurtainsOpen) {
  for (const char* broken : {"vehicles/garage", "vehicles/playable"}) {
    SCOPED_TRACE(broken);
    TestApp app;
    // NoSuchPart does not exist, so building anything from this content fails with an error that
    // names it.
    ContentFiles::Define(broken, "{params: {name: ~, id: ~}, NoSuchPart: {}}");
    app.LoadScene("IntroScene");
    TapWhenFree(app, "ScrollView_rect/1");
    TapWhenFree(app, "Forest/Grid/Level2");
    // The garage breaks while it is being built, but playable is needed only after Start, so that
    // case goes one screen further.
    if (std::string_view(broken) == "vehicles/playable") {
      TapWhenFree(app, "Safe/Start");
    }
    ASSERT_TRUE(app.AdvanceUntil([] {
      // The scene's name alone is not enough, since a curtain may still be closed or moving when
      // the gallery becomes active.
      return Scenes::ActiveName() == "Galary" && !Curtain::AnyChangeUnderWay() &&
             IsOpen(*SceneTransition::_instance()) && IsOpen(*ScreenTransition::Instance());
    }));
    EXPECT_THAT(app.TakeErrors(), testing::Contains(testing::HasSubstr("NoSuchPart")));

    // Shows that input works again after the failure.
    app.PressBack();
    app.Advance(1.5F);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  }
}

TEST(WayToTheRun, LeavingAScreenAtAnyMomentLogsNoErrorAndReturnsEveryLoad) {
  TestApp app;
  BootGame(app);
  UseEmptyScenes({"MainMenu"});
  const auto leave = [&] {
    app.LoadScene("MainMenu");
    app.Advance(1);
    return AssetHandle::OpenCount();
  };
  // The loads that stay open at rest are measured, not assumed to be zero; each later departure
  // must come back to this number.
  const int atRest = leave();

  for (const char* scene : {"Galary", "Garage"}) {
    // With 0 the scene is left before any frame has been stepped.
    for (const int frames : {0, 1, 2, 3, 4, 6, 11, 25}) {
      app.LoadScene(scene);
      app.Step(frames);
      EXPECT_EQ(leave(), atRest) << scene << " after " << frames << " frames";
    }
  }
  // While the vehicle shrinks, is repainted, and grows again.
  for (const int frames : {3, 10, 11, 12, 13, 18}) {
    app.LoadScene("Garage");
    app.Advance(1);
    // Even counts pick Colour2 and odd ones Colour3, so 3, 10, 11, 12, 13 and 18 give 3, 2, 3, 2,
    // 3 and 2. Each tap thus asks for another colour than the one before; the button of the chosen
    // colour takes no touches.
    app.Tap(fmt::format("1/Colours/Colour{}/Button", 2 + frames % 2));
    app.Step(frames);
    EXPECT_EQ(leave(), atRest) << frames << " frames into a new colour";
  }
}

// Keeps the buttons whose position lies in the camera's view and skips those that are scaled down
// to nothing.
std::vector<Ref<RectTransform>> ButtonsInView() {
  std::vector<Ref<RectTransform>> buttons;
  for (const Ref<Button>& button : World::FindAll<Button>()) {
    const GameObject& object = button->Owner();
    if (object.WorldScale().x > 0 && Camera::Main()->View().Contains(Vec2(object.Position()))) {
      buttons.push_back(object.Find<RectTransform>());
    }
  }
  return buttons;
}

TEST(WayToTheRun, ButtonsKeepClearOfEachOtherAndOfACutOutOnEveryScreenShape) {
  for (const ScreenShape& shape :
       {ScreenShape{.size = {1024, 768}}, ScreenShape{.size = {1280, 720}},
        ScreenShape{.size = {1680, 720}, .cutOut = {90, 0, 0, 0}}}) {
    TestApp app({.screen = shape});
    BootGame(app);
    for (const auto& [scene, count] : {std::pair{"Galary", 10}, {"Garage", 8}}) {
      app.LoadScene(scene);
      app.Advance(1.2F);
      const std::vector<Ref<RectTransform>> buttons = ButtonsInView();
      // An exact count keeps the loop below from passing because it had nothing to check.
      EXPECT_EQ(std::ssize(buttons), count) << scene;
      for (const Ref<RectTransform>& button : buttons) {
        SCOPED_TRACE(fmt::format("{} at width {}", button->Owner().Path(), shape.size.x));
        // SafeArea is compared in pixels, so the corners are converted first; two opposite corners
        // inside mean that the whole upright rectangle is.
        const Rect pixels = button->WorldRect().Transformed(Camera::Main()->WorldToScreen());
        EXPECT_TRUE(Screen::SafeArea().Contains(pixels.min));
        EXPECT_TRUE(Screen::SafeArea().Contains(pixels.max));
        for (const Ref<RectTransform>& other : buttons) {
          // A button overlaps itself, hence the first half.
          EXPECT_TRUE(other == button || !other->WorldRect().Overlaps(button->WorldRect()));
        }
      }
    }
  }
}

}  // namespace
