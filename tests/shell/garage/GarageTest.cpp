/*
 * Opens the garage with a saved vehicle and checks the row of vehicles, the colour buttons, the
 * bars and the way into a run. The row can be tapped, dragged, flung or caught, and ExpectToRestOn
 * then requires one vehicle in the middle, that vehicle saved, and the Speed and Jump bars showing
 * its values. The scenes on either side are replaced by empty ones, so the handle counts tell
 * about the garage's own loads. The last test builds its own apps, because it needs several screen
 * shapes.
 */
#include "engine/audio/Playback.h"
#include "engine/content/AssetHandle.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Scenes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/widgets/Image.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/Variables.h"
#include "shell/garage/SelectColor.h"
#include "support/BootGame.h"

namespace {

class Garage : public testing::Test {
 protected:
  Garage() {
    BootGame(app);
    UseEmptyScenes({"Galary", "Gameplay"});
  }

  void Open(int vehicle) {
    // The scene opens on the saved vehicle, so this comes before the load.
    SaveProfil::SaveIdTransport(vehicle);
    app.LoadScene("Garage");
    app.Advance(1);
  }

  // Cards are named from 1: vehicle 0 is "1".
  static GameObject& Card(int vehicle) { return *World::FindObject(std::to_string(vehicle + 1)); }
  static GameObject& Colour(int vehicle, int colour) {
    return *Card(vehicle).FindChild(fmt::format("Colours/Colour{}/Button", colour + 1));
  }
  // Needs a vehicle that has already been built, as it takes the first child of the Vehicle
  // object.
  static GameObject& Display(int vehicle) {
    return Card(vehicle).FindChild("Stage/Springs/Idling/Vehicle")->Child(0);
  }
  static std::string PaintOf(int vehicle) {
    return Display(vehicle).FindChild("body")->Find<SpriteRenderer>()->GetSprite()->Name();
  }
  static int LitUnits(const std::string& bar) {
    // A unit is lit unless it wears the empty picture.
    return static_cast<int>(std::ranges::count_if(
        World::FindObject(bar)->FindChild("Units")->FindAllInChildren<Image>(),
        [](const Ref<Image>& unit) { return unit->GetSprite()->Name() != "unit@empty"; }));
  }

  void ExpectToRestOn(int vehicle) {
    app.Advance(1.5F);
    EXPECT_NEAR(Card(vehicle).Position().x, 0, 0.01);
    EXPECT_EQ(SaveProfil::LoadIdTransport(), vehicle);
    EXPECT_EQ(LitUnits("Speed"), Variables::CarSpeedUp.at(vehicle));
    EXPECT_EQ(LitUnits("Jump"), Variables::CarJump.at(vehicle));
  }

  // Where the next vehicle stands on the default screen while the row is at rest.
  static constexpr Vec2 kRightNeighbour{1220, 380};
  static constexpr Vec2 kFloor{300, 5};

  TestApp app;
};

TEST_F(Garage, OpensOnTheSavedVehicleAndLoadsItBeforeTheOthers) {
  SaveProfil::SaveIdTransport(7);
  SaveProfil::SaveColor(7, 2);
  app.LoadScene("Garage");
  const auto isLoaded = [](int vehicle) { return Card(vehicle).Find<SelectColor>()->IsLoaded(); };
  ASSERT_TRUE(app.AdvanceUntil([&] { return isLoaded(7); }));
  // At the moment vehicle 7 is there, vehicle 0 is still to come, and its colours stay hidden
  // until then.
  EXPECT_FALSE(isLoaded(0));
  EXPECT_FALSE(Colour(0, 0).IsActive());

  ExpectToRestOn(7);
  EXPECT_EQ(PaintOf(7), "body@blue");
  // By now even the farthest vehicle has loaded, but it stays switched off while it is out of
  // sight.
  EXPECT_TRUE(isLoaded(19));
  EXPECT_FALSE(Display(19).IsActive()) << "a far vehicle takes up memory";
}

TEST_F(Garage, LeavingReturnsEveryLoadWhetherOrNotAllVehiclesHadCome) {
  app.LoadScene("Galary");
  app.Advance(1);
  const int before = AssetHandle::OpenCount();
  // The short stay ends while vehicles are still loading, the long one after they have all come.
  for (const float stay : {0.05F, 10.0F}) {
    SCOPED_TRACE(stay);
    app.LoadScene("Garage");
    app.Advance(stay);
    EXPECT_GT(AssetHandle::OpenCount(), before);
    app.LoadScene("Galary");
    app.Advance(1);
    EXPECT_EQ(AssetHandle::OpenCount(), before);
  }
}

TEST_F(Garage, SavedChoicesThatDoNotExistBecomeTheFirst) {
  SaveProfil::SaveColor(0, -3);
  // Neither vehicle 99 nor colour -3 exists; both fall back to 0.
  Open(99);
  ExpectToRestOn(0);
  EXPECT_EQ(PaintOf(0), "body@red");
  EXPECT_FALSE(app.CanTouch(Colour(0, 0))) << "the first colour is not shown as chosen";
}

TEST_F(Garage, ATapFetchesTheNeighbourAndQuickTapsEndOnTheLastOnesBars) {
  Open(0);
  app.Tap(kRightNeighbour);
  // Saved at the tap, not when the vehicle arrives.
  EXPECT_EQ(SaveProfil::LoadIdTransport(), 1);
  EXPECT_EQ(Playback::TimesPlayed("sounds/interface/scroll-short"), 1);
  app.Advance(0.4F);
  // The bars must end on the values of vehicle 2, not on those that the first tap asked for.
  app.Tap(kRightNeighbour);
  ExpectToRestOn(2);
}

TEST_F(Garage, TheRowAlwaysComesToRestOnAVehicle) {
  Open(0);
  // Pulls the row to the right at its first vehicle, where there is nothing more to fetch, so it
  // comes back.
  app.Drag({300, 400}, {1100, 400}, 8);
  ExpectToRestOn(0);

  // A finger that has rested throws nothing.
  app.Press({1100, 400});
  app.Move({400, 400}, 0, 20);
  // The pause uses up the finger's speed, so a drag of 700 pixels moves on by just one vehicle.
  app.Advance(0.6F);
  app.Release();
  ExpectToRestOn(1);

  // Caught in the middle of a snap, and let go again.
  app.Tap(kRightNeighbour);
  app.Advance(0.1F);
  app.Press(kFloor);
  const float caughtAt = Card(2).Position().x;
  // A held row must stand still; after the release it finishes on vehicle 2.
  app.Advance(0.3F);
  EXPECT_EQ(Card(2).Position().x, caughtAt);
  app.Release();
  ExpectToRestOn(2);
}

TEST_F(Garage, ADragMayBeginOnAColourButton) {
  Open(3);
  // The press lands on a colour, but the movement turns it into a drag, so the row moves on and
  // the saved colour stays 0.
  app.Press(Colour(3, 3));
  app.Move({100, 100}, 0, 20);
  app.Advance(0.6F);
  app.Release();
  ExpectToRestOn(4);
  EXPECT_EQ(SaveProfil::LoadColor(3), 0);
}

TEST_F(Garage, AFlingGoesFarAndAsFarEitherWay) {
  Open(0);
  app.Drag({1200, 400}, {100, 400}, 5);
  // The landing place is saved as soon as the finger lets go; the row is compared with it once it
  // has rolled out.
  const int reached = SaveProfil::LoadIdTransport();
  EXPECT_GT(reached, 4);
  EXPECT_LT(reached, 19) << "a fling has a longest throw";
  EXPECT_EQ(Playback::TimesPlayed("sounds/interface/scroll-long"), 1);
  ExpectToRestOn(reached);
  app.Drag({100, 400}, {1200, 400}, 5);
  ExpectToRestOn(0);
}

// Too quick for the row to follow: the finger is over a neighbour when it lets go.
TEST_F(Garage, ASwipeTooQuickToFollowChoosesNothing) {
  Open(2);
  // The first start is on the neighbour, the second on the vehicle in the middle. The jump to x =
  // 150 and the release follow each other directly, and this must not be taken for a tap.
  for (const Vec2& start : {Vec2{960, 380}, Vec2{640, 380}}) {
    SCOPED_TRACE(start.x);
    app.Press(start);
    app.Move({150, 380});
    app.Release();
    ExpectToRestOn(2);
  }
}

TEST_F(Garage, TheLastOfSeveralQuickColoursIsSavedAtOnceAndWorn) {
  Open(0);
  for (const int colour : {1, 3, 2}) {
    app.Tap(Colour(0, colour));
    EXPECT_EQ(SaveProfil::LoadColor(0), colour);
    app.Advance(0.1F);
    // An earlier change of paint that is still under way must not write its own colour back.
    EXPECT_EQ(SaveProfil::LoadColor(0), colour);
  }
  app.Advance(1);
  // Colour 2 is green for vehicle 0 but blue for vehicle 7: the lists of colours differ between
  // vehicles.
  EXPECT_EQ(PaintOf(0), "body@green");
  // The vehicle shrinks and grows for a new colour, and interrupted changes must leave it at full
  // size.
  EXPECT_EQ(Display(0).LocalScale().x, 1);
  EXPECT_FALSE(app.CanTouch(Colour(0, 2)));
  EXPECT_TRUE(app.CanTouch(Colour(0, 0)));
}

TEST_F(Garage, StartLeadsIntoOneRunHoweverItIsMashed) {
  Open(0);
  int loads = 0;
  const Object listener;
  // Subscribed after Open, so the garage's own load is not counted.
  Scenes::Loaded().Subscribe(listener, [&](Scene&, LoadMode) { ++loads; });
  app.Tap("Start");
  // Once the run has been asked for, neither a second tap nor the back key may start another
  // change.
  app.Tap("Start");
  app.PressBack();
  app.Advance(3);
  EXPECT_EQ(Scenes::ActiveName(), "Gameplay");
  EXPECT_EQ(loads, 1);
}

// The blinds open again on the garage, which must still lead into a run once the run can be built.
TEST_F(Garage, StartCanBeTappedAgainAfterARunThatCouldNotBeLoaded) {
  Open(0);
  const std::string run = ContentFiles::Resolve("Gameplay");
  // Breaks the content behind Gameplay, so this load fails with an error that names the part.
  ContentFiles::Define(run, "NoSuchPart: {}");
  app.Tap("Start");
  app.Advance(3);
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("NoSuchPart")));
  ASSERT_EQ(Scenes::ActiveName(), "Garage");
  ContentFiles::Define(run, "children: {}");
  app.Tap("Start");
  app.Advance(3);
  EXPECT_EQ(Scenes::ActiveName(), "Gameplay");
}

/// The underside of the sign that the bars hang on, in the room's picture.
constexpr float kSignUnderside = 3.5F;

// Every vehicle stands whole in the doorway, clear of the sign above it, at every shape of screen.
TEST(GarageShapes, NoVehicleReachesTheSignAbove) {
  for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    TestApp app({.screen = {.size = size, .dpi = 160}});
    BootGame(app);
    UseEmptyScenes({"Galary", "Gameplay"});
    // CarJump has an entry for each vehicle, so its size is the number of vehicles.
    for (int vehicle = 0; vehicle < static_cast<int>(Variables::CarJump.size()); ++vehicle) {
      SaveProfil::SaveIdTransport(vehicle);
      app.LoadScene("Garage");
      app.Advance(2);
      const GameObject& card = *World::FindObject(std::to_string(vehicle + 1));
      const GameObject& display = *card.FindChild("Stage/Springs/Idling/Vehicle");
      // Starts below any real edge, so the first part replaces it, and in the end the highest edge
      // of all the parts remains.
      float top = std::numeric_limits<float>::lowest();
      for (const Ref<Renderer>& part : display.FindAllInChildren<Renderer>()) {
        top = std::max(top, part->Bounds().max.y);
      }
      EXPECT_LT(top, kSignUnderside) << display.Child(0).Name();
      EXPECT_LT(top, Camera::Main()->View().max.y);
    }
  }
}

}  // namespace
