/*
 * Runs small reusable behaviours in a live app: scalers, pulses, popups, loaders, movers, toys and
 * galleries. Objects are built from text, actions are called by name as wired content would call
 * them, and the clock is then advanced to a moment that tells right from wrong. Many of the waits
 * sit just before or after a limit, so changing a duration in a behaviour can mean changing them
 * too.
 */
#include "engine/content/CallByName.h"
#include "engine/content/Scenes.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/behaviours/LoadingLayer.h"
#include "foundations/behaviours/SwipeableGallery.h"
#include "support/BootGame.h"

namespace {

using KelvoraUtils::KXToolkitUtilities::AppUtils::SwipeableGallery;

class Behaviours : public testing::Test {
 protected:
  Ref<GameObject> OnCanvas(const std::string& yaml) {
    // Spawning returns the canvas, so the object under test is its first child.
    return app.Spawn("{EventSystem: {}, Canvas: {}, children: {It: {" + yaml + "}}}")->Child(0);
  }

  void Call(const Ref<GameObject>& object, std::string_view action, float wait,
            const std::any& argument = {}) {
    // Fails if nothing answers to the name, and then returns without advancing the clock.
    ASSERT_TRUE(CallOnAll(*object, action, argument));
    app.Advance(wait);
  }

  TestApp app;
};

TEST_F(Behaviours, AButtonShrinksUntilTheFingerLeavesIt) {
  const auto button = OnCanvas("scale: 2, Image: {}, Button: {}, DownUpScaler: {}");
  app.Press(button);
  app.Advance(0.2F);
  EXPECT_FLOAT_EQ(button->LocalScale().x, 1.9F);
  // The finger moves away without being lifted; leaving is enough to restore the size.
  app.Move({5, 5});
  app.Advance(0.2F);
  EXPECT_FLOAT_EQ(button->LocalScale().x, 2);
}

TEST_F(Behaviours, APulseRestsBetweenPairsAndGoesOnWithItsCount) {
  const auto object = app.Spawn("Pulse: {}");
  const auto swells = [&] { return object->LocalScale().x > 1.09F; };
  // The threshold is just below the peak of a swell, and none may come in the first 5.2 seconds.
  EXPECT_FALSE(app.AdvanceUntil(swells, 5.2F));
  object->SetActive(false);
  EXPECT_FALSE(app.AdvanceUntil(swells, 1));
  object->SetActive(true);
  // Time spent inactive neither counts nor starts the rest over: 5.2 seconds had passed, and the
  // swell comes within another 0.6.
  EXPECT_TRUE(app.AdvanceUntil(swells, 0.6F));
  // Lets the rest of the pair go by, so that the next 5 seconds fall into the pause.
  app.Advance(0.6F);
  EXPECT_FALSE(app.AdvanceUntil(swells, 5));
  EXPECT_TRUE(app.AdvanceUntil(swells, 0.8F));
}

TEST_F(Behaviours, WhatIsShownWhileItHidesStays) {
  for (const auto& object :
       {app.Spawn("{active: false, Popup: {_window: .}}"),
        app.Spawn("{Image: {}, Preloader: {_circle: Circle}, children: {Circle: {Image: {}}}}")}) {
    Call(object, "Show", 0.5F);
    EXPECT_TRUE(object->IsActive());
    Call(object, "Hide", 0.1F);
    // Comes while the hiding is still under way. If that were not cancelled, it would switch the
    // object off during this wait.
    Call(object, "Show", 0.5F);
    EXPECT_TRUE(object->IsActive());
    EXPECT_EQ(object->LocalScale().x, 1);
    Call(object, "Hide", 0.4F);
    EXPECT_FALSE(object->IsActive());
  }
}

TEST_F(Behaviours, APreloaderSpinsAndGivesUpAfterTenSeconds) {
  const auto loader =
      app.Spawn("{Image: {}, Preloader: {_circle: Circle}, children: {Circle: {Image: {}}}}");
  Call(loader, "Show", 9.25F);
  // This fits one clockwise turn a second: 9.25 turns end a quarter turn past upright.
  EXPECT_NEAR(loader->Child(0).LocalAngle(), -90, 8);
  app.Advance(1.2F);
  EXPECT_FALSE(loader->IsActive());

  Call(loader, "Show", 2);
  Call(loader, "Hide", 2);
  Call(loader, "Show", 7);
  // Eleven seconds after the first showing, but seven after the latest, from which the limit is
  // counted.
  EXPECT_TRUE(loader->IsActive());
  app.Advance(3.5F);
  EXPECT_FALSE(loader->IsActive());
}

TEST_F(Behaviours, OnlyTheFirstLoadingLayerStays) {
  LoadingLayer::ShowLoadingLayer();
  // Taking the errors checks that asking without a layer is reported rather than fatal.
  EXPECT_THAT(app.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Not found loader in scene")));
  app.Spawn("{LoadingLayer: {}, children: {Spinner: {}}}");
  const auto second = app.Spawn("{LoadingLayer: {}, children: {Spinner: {}}}");
  app.Step();
  EXPECT_FALSE(second);
  // The layer that stays hides itself until it is asked for.
  EXPECT_FALSE(LoadingLayer::IsActive());
  LoadingLayer::ShowLoadingLayer();
  EXPECT_TRUE(LoadingLayer::IsActive());
}

TEST_F(Behaviours, ATapMovesAPanelLaterAndOnlyTheLastRequestIsTakenBack) {
  const auto panel = app.Spawn(
      R"({position: [7, -8], TweenMover: {_appearPosition: [0, -3], _hidePosition: [0, -8]},
    PostponedAction: {_actionResponse: [TweenMover.Show]}})");
  Call(panel, "InvokeAction", 0.5F);
  Call(panel, "InvokeAction", 0.1F);
  // Two requests are pending, made 0.6 and 0.1 seconds ago. This withdraws the later one, and the
  // first still moves the panel.
  Call(panel, "ResetActionDelay", 0.6F);
  Call(panel, "Hide", 0.1F);
  // The panel began at -8, so being above that shows that it did appear and is now on its way
  // back.
  EXPECT_GT(panel->Position().y, -8);
  app.Advance(1);
  // Both targets have an x of 0, yet 7 is kept: the mover changes the height alone.
  EXPECT_EQ(Vec2(panel->Position()), Vec2(7, -8));
}

TEST_F(Behaviours, AToyIgnoresTapsDuringItsTrick) {
  app.Spawn("{Camera: {}, EventSystem: {}, ColliderRaycaster: {}}");
  const auto toy = app.Spawn(R"({SkeletonAnimation: characters/kelvora/kelvora,
    PlayableSkeleton: {_idleKey: stand, _actionKey: hop}})");
  app.Step(3);
  app.Tap(toy);
  const Ref<TrackEntry> trick = toy->Find<Skeleton>()->Current(0);
  EXPECT_EQ(trick->Name(), "hop");
  app.Tap(toy);
  // Comparing the entry and not its name also catches a trick that was started again.
  EXPECT_EQ(toy->Find<Skeleton>()->Current(0), trick);
  app.Advance(2);
  EXPECT_EQ(toy->Find<Skeleton>()->Current(0)->Name(), "stand");
}

TEST_F(Behaviours, ADecolorerSwapsTheMaterialAndBack) {
  const auto picture =
      OnCanvas(R"(Image: {}, Decolorer: {_decolorMaterial: foundations/materials/grey},
    ClickCollider: {_clickHandler: [Decolorer.Decolor: false]})");
  app.Tap(picture);
  EXPECT_TRUE(picture->Find<Image>()->GetMaterial());
  Call(picture, "Color", 0);
  EXPECT_FALSE(picture->Find<Image>()->GetMaterial());
}

TEST_F(Behaviours, DevelopersSeeTheBuildAndRestartByADoubleTap) {
  UseEmptyScenes({"Garage"});
  // std::any keeps the exact type it is given, so the name goes in as a std::string and not as a
  // character pointer.
  Call(app.Spawn("SceneSwitcher: {}"), "GoToScene", 1, std::string("Garage"));
  EXPECT_EQ(Scenes::ActiveName(), "Garage");
  const auto build = app.Spawn("{Text: {}, AppBuild: {}}");
  const auto meter = app.Spawn("{Text: {}, FPSMeter: {}}");
  EXPECT_FALSE(app.Spawn("DebugBehavior: {}")->IsActive());
  // A single call followed by a long wait must not restart; the two calls 0.1 seconds apart below
  // do.
  Call(meter, "Restart", 3);
  EXPECT_EQ(build->Find<Text>()->GetText(), "ver 1.0.0 (100)");
  EXPECT_EQ(meter->Find<Text>()->GetText(), "fps: 60");
  Call(meter, "Restart", 0.1F);
  Call(meter, "Restart", 0.1F);
  // The restart has cleared the scene and the meter with it.
  EXPECT_FALSE(meter);
}

TEST_F(Behaviours, AGalleryTurnsWithoutEndAndTakesNewPictures) {
  const auto gallery = OnCanvas(R"(
    SwipeableGallery: {_container: Row, _navigation: Arrows,
      _images: [{each: [home, go, album], yield: foundations/kit/buttons#$(it)}]},
    children: {Row: {children: {Picture: {Image: {}}}}, Arrows: {children: {
      Left: {children: {Back: {Rect: {position: [-400, 0]}, Image: {}, Button: {onClick: [SwipeableGallery.Move: -1]}}}},
      Right: {children: {On: {Rect: {position: [400, 0]}, Image: {}, Button: {onClick: [SwipeableGallery.Move: 1]}}}}}}})");
  GameObject& row = gallery->Child(0);
  // The picture shown is the one whose own position and the row's offset come closest to
  // cancelling out.
  const auto shown = [&] {
    const auto offCentre = [&](const Ref<GameObject>& picture) {
      return std::abs(picture->LocalPosition().x + row.LocalPosition().x);
    };
    return std::ranges::min(row.Children(), {}, offCentre)->Find<Image>()->GetSprite()->Name();
  };
  std::vector<std::string> seen{shown()};
  for (const char* arrow : {"Back", "Back", "On", "On", "On"}) {
    app.Tap(arrow);
    // The second tap falls into the running move and is ignored, so each pair turns the gallery by
    // one picture.
    app.Tap(arrow);
    app.Advance(0.4F);
    seen.push_back(shown());
  }
  // The pictures form a ring of home, go and album: back from home is album, and on from album is
  // home.
  EXPECT_THAT(seen, testing::ElementsAre("home", "album", "go", "album", "home", "go"));

  app.Tap("On");
  // The content is replaced in the middle of a move, which must not carry on with the new
  // pictures.
  gallery->Find<SwipeableGallery>()->SetContent({Make<Texture>(Bitmap(8, 8))});
  app.Advance(0.4F);
  // One picture still fills a row of three, but there is nowhere to turn, so the arrows are
  // hidden.
  EXPECT_EQ(row.ChildCount(), 3);
  EXPECT_EQ(row.LocalPosition().x, -48);
  EXPECT_FALSE(gallery->Child(1).IsActive());
}

TEST_F(Behaviours, AScalableGalleryStepsByTheWidthThatItWokeWith) {
  const auto gallery = OnCanvas(R"(Rect: {size: [600, 200]},
    SwipeableGallery: {_container: Row, _navigation: Arrows, _isScalable: true,
      _images: [foundations/kit/buttons#home]},
    children: {Row: {children: {Picture: {Image: {}}}}, Arrows: {}})");
  EXPECT_FLOAT_EQ(gallery->Child(0).LocalPosition().x, -600 * 1080 / Screen::Size().y);

  RectTransform::Of(*gallery).SetWidth(10);
  // The width from waking is remembered, so the later 10 is undone and not taken as the new size.
  Call(gallery, "ResetSize", 0);
  EXPECT_EQ(RectTransform::Of(*gallery).Width(), 600);
}

}  // namespace
