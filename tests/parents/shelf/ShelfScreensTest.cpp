/*
 * Walks through the shelf of other apps as a player would, from the menu button or the parents'
 * page to a card, the parental gate and the store. The catalogue comes from the test services, so
 * a test that wants cards calls app.Services() before OpenMenu. Effects are read from the desktop
 * platform's records of opened links, started activities and alerts, and from signals that the
 * tests gather in one list in the order they fire.
 */
#include <gmock/gmock.h>

#include "engine/content/Scenes.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Files.h"
#include "engine/text/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "foundations/target/Context.h"
#include "parents/area/ForParentsController.h"
#include "parents/catalogue/ShelfCache.h"
#include "parents/catalogue/ShelfData.h"
#include "parents/gate/ParentalGateMath.h"
#include "parents/links/LinkOpener.h"
#include "parents/shelf/AShelfItem.h"
#include "parents/shelf/ShelfCanvasController.h"
#include "parents/shelf/ShelfScene.h"
#include "platform/desktop/DesktopAlerts.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/android/AndroidState.h"
#include "support/BootGame.h"
#include "support/OpenParentsArea.h"
#include "support/PassGate.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

namespace Kelvora::MoreApps {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShelfTest : public testing::Test {
 protected:
  // ShelfData is spawned before the menu loads, and the two seconds give the catalogue and the
  // button time to appear.
  void OpenMenu() {
    BootGame(app);
    app.Spawn("ShelfData: {}");
    app.LoadScene("MainMenu");
    app.Advance(2);
  }

  void OpenShelf() {
    app.Tap("MoreApps");
    app.Advance(1.5F);
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_EQ(Scenes::ActiveName(), "ShelfScene");
  }

  // Looks through the live shelf items by bundle id, given without its common prefix. It throws
  // when there is no such card, which a test can also use to prove that a card is absent.
  static GameObject& Card(const std::string& name) {
    for (const Ref<AShelfItem>& item : World::FindAll<AShelfItem>()) {
      if (item->bundleId == "com.kelvora." + name) {
        return item->Owner();
      }
    }
    throw std::out_of_range("No card for " + name);
  }

  static std::string Label(const std::string& name) {
    return Card(name).FindChild("Text")->Find<Text>()->GetText();
  }

  static const std::vector<std::string>& Opened() {
    return App::Get<platform::DesktopLinks>().Opened();
  }

  TestApp app;
  Object listener;
  std::vector<std::string> events;
};

TEST_F(ShelfTest, OpensAStorePageOnlyThroughTheGate) {
  const auto record = [this](Signal<>& signal, const std::string& name) {
    // The name is captured by copy, since the handler runs long after this lambda's argument is
    // gone.
    signal.Subscribe(listener, [this, name] { events.push_back(name); });
  };
  record(*ShelfScene::OnShelfParentalGateOpened, "gate");
  record(*ShelfScene::OnShelfParentalGatePassed, "passed");
  record(*ShelfData::OnShelfClosed, "closed");
  AShelfItem::OnGetNowButtonClicked->Subscribe(
      listener, [this](const auto&, int order, bool, const std::string& area) {
        // Joins the area and the position of the card, as in "banner1" for the first card and
        // "list2" for the second.
        events.push_back(area + std::to_string(order));
      });
  app.Services();
  OpenMenu();
  OpenShelf();
  EXPECT_EQ(Label("kitchen"), "Get now");

  app.Tap(Card("kitchen"));
  app.Advance(1);
  // Back closes the gate and leaves the shelf open, and no link has been opened.
  app.PressBack();
  app.Advance(1.5F);
  ASSERT_EQ(Scenes::ActiveName(), "ShelfScene");
  EXPECT_THAT(Opened(), IsEmpty());

  app.Tap(Card("lagoon"));
  PassGate(app);
  // The gate was passed for the previous card and is not shown again during this visit, so the
  // link opens at once. The tapped card then stops taking touches.
  app.Tap(Card("rocket"));
  EXPECT_FALSE(TestApp::CanTouch(Card("rocket")));
  EXPECT_THAT(Opened(), ElementsAre("market://details?id=com.kelvora.lagoon",
                                    "market://details?id=com.kelvora.rocket"));
  app.Tap("Shelf/Close");
  app.Advance(3);
  // Kitchen gives banner1 and a gate that is abandoned, lagoon gives list2 and a gate that is
  // passed, and rocket gives list3 with no gate at all.
  EXPECT_THAT(events, ElementsAre("banner1", "gate", "list2", "gate", "passed", "list3", "closed"));

  OpenShelf();
  app.Tap(Card("winter"));
  // Passing the gate counts for one visit: after the shelf is reopened it stands in the way again,
  // and the number of opened links stays at 2.
  EXPECT_TRUE(ParentalGateMath::IsShown());
  EXPECT_EQ(Opened().size(), 2);
}

TEST_F(ShelfTest, LaunchesAnAppThatHasBeenInstalledMeanwhile) {
  Context::OverrideTargetStore(Store::STORE_AMAZON);
  app.Services();
  OpenMenu();
  // Changed after the menu has loaded, so the shelf has to look at the installed packages when it
  // opens and not rely on what held at boot.
  App::Get<platform::AndroidProfile>().installedPackages = {"com.kelvora.kitchen",
                                                            "com.kelvora.woods"};
  OpenShelf();
  EXPECT_EQ(Label("kitchen"), "Open");
  // An installed app need not keep a card: kitchen stays and turns to "Open", while woods is left
  // out.
  EXPECT_THROW(Card("woods"), std::out_of_range);
  app.Tap(Card("kitchen"));
  PassGate(app);
  // An installed app is started directly by its package, so no store link is recorded, though the
  // gate still comes first.
  EXPECT_EQ(App::Get<platform::AndroidRecord>().startedActivities.at(0).package,
            "com.kelvora.kitchen");
  EXPECT_THAT(Opened(), IsEmpty());
}

TEST_F(ShelfTest, TheButtonFollowsTheLanguageAndHides) {
  ShelfCanvasController::OnShelfButtonShow->Subscribe(
      listener, [this](const std::string& id) { events.push_back(id); });
  app.Services();
  OpenMenu();
  ShelfCanvasController::instance->HideShelf();
  app.Advance(1);
  // Hiding leaves the button's object in the scene, where it can be found but not touched.
  EXPECT_FALSE(TestApp::CanTouch(*World::FindObject("MoreApps")));

  Localization::SetCurrentLanguageCode("de");
  ShelfCanvasController::instance->ShowShelfSilently();
  app.Advance(2);
  // The change of language fetches the German catalogue, and exactly once, even though the button
  // was hidden at the time.
  EXPECT_EQ(app.Services().Requests("*/metadata.de.json").size(), 1);
  EXPECT_THAT(events, ElementsAre("com.kelvora.kitchen", "com.kelvora.kitchen"));
  OpenShelf();
  EXPECT_EQ(Label("lagoon"), "Erhalten");
}

TEST_F(ShelfTest, WithoutACatalogueThereIsNoButtonAndAnEmptyShelfCloses) {
  ShelfData::OnShelfClosed->Subscribe(listener, [this] { events.emplace_back("closed"); });
  // app.Services() is not called here, so no catalogue arrives and the button stays out of reach.
  OpenMenu();
  EXPECT_FALSE(TestApp::CanTouch(*World::FindObject("MoreApps")));
  // The handler is called directly because a tap could not reach the button.
  ShelfCanvasController::instance->OnShelfButtonPressed();
  app.Advance(1.5F);
  ASSERT_EQ(Scenes::ActiveName(), "ShelfScene");
  EXPECT_FALSE(World::Find<AShelfItem>());
  app.PressBack();
  app.Advance(1.5F);
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  // Leaving an empty shelf goes back to the menu without raising the closed signal.
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(ShelfTest, FitsItsDesignToTheScreenAndLeavesOutWhatHasNoPicture) {
  app.Services();
  OpenMenu();
  // Deleted after the catalogue has been loaded, so the entry for woods is still known but has no
  // picture to show; the other four cards remain.
  Files::Delete(ShelfCache::GetShelfFilePath("com.kelvora.woods-icon.png"));
  // Each pair holds a screen size and the grid cell expected on it: a wide phone, a 4:3 tablet and
  // an upright phone.
  const std::vector<std::pair<Vec2i, Vec2>> cells = {
      {{1680, 720}, {760, 190}}, {{1024, 768}, {507, 210}}, {{590, 1280}, {920, 338}}};
  for (const auto& [screen, cell] : cells) {
    ScreenShape shape;
    shape.size = screen;
    // The shape is set before the scene loads, so the grid is built for it from the start.
    Screen::SetShape(shape);
    app.LoadScene("ShelfScene");
    app.Step(2);
    EXPECT_EQ(World::Find<GridLayout>()->CellSize(), cell);
    EXPECT_EQ(World::FindAll<AShelfItem>().size(), 4);
    EXPECT_TRUE(TestApp::CanTouch(Card("lagoon")));
  }
}

TEST_F(ShelfTest, TheParentsPageAsksTheGateTooAndLeavesToTheMenu) {
  using KelvoraUtils::KXToolkitAppIntegration::ForParents::ForParentsController;
  ForParentsController::OnForParentsClose->Subscribe(listener,
                                                     [this] { events.emplace_back("left"); });
  app.Services();
  OpenMenu();
  OpenParentsArea(app);
  app.Tap("More games/Icon");
  app.Advance(1);
  app.Tap(Card("kitchen"));
  app.Advance(1);
  app.PressBack();
  app.Advance(1.5F);
  // Back has closed the gate but not the page, just as on the shelf.
  ASSERT_EQ(Scenes::ActiveName(), "ForParents");
  EXPECT_THAT(Opened(), IsEmpty());
  app.Tap(Card("kitchen"));
  PassGate(app);
  EXPECT_THAT(Opened(), ElementsAre("market://details?id=com.kelvora.kitchen"));

  const Ref<GameObject> leave = World::FindObject("BackToGame");
  // The way out may lie beyond the visible part of the page. The limit of six swipes keeps a
  // button that can't be reached from looping forever.
  for (int swipe = 0; swipe < 6 && !TestApp::CanTouch(*leave); ++swipe) {
    app.Drag(Vec2(800, 100), Vec2(800, 650));
    app.Advance(2);
  }
  app.Tap(leave);
  app.Step(2);
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  EXPECT_THAT(events, ElementsAre("left"));
}

TEST_F(ShelfTest, OffersItsHelpersToABuildWithAStoreSheet) {
  // The id is what follows "/id" up to the query. A URL without one gives the same result as an
  // empty URL.
  EXPECT_EQ(ShelfScene::GetIdFromUrl("https://store.example/kids/id123?at=4"), "123");
  EXPECT_EQ(ShelfScene::GetIdFromUrl("https://store.example/kids"), ShelfScene::GetIdFromUrl(""));

  // With no URL the click opens nothing. With one, the link is still built from the bundle id,
  // whose & is escaped as %26 so that it can't start another parameter.
  ShelfScene::OnItemClickHandler(false, false, "unlisted", "");
  ShelfScene::OnItemClickHandler(false, false, "a&b", "https://store.example/");
  EXPECT_THAT(Opened(), ElementsAre("market://details?id=a%26b"));

  ShelfScene::ShowNoInternetAlert();
  EXPECT_EQ(App::Get<platform::DesktopAlerts>().Open().size(), 1);
}

TEST_F(ShelfTest, TheRatingLinkOpensThisAppsOwnPage) {
  app.Services();
  OpenMenu();
  app.Spawn("LinkOpener: {}")->Find<LinkOpener>()->OnButtonClick("rate_us");
  EXPECT_THAT(Opened(), ElementsAre("https://store.kelvora.example/apps/com.kelvora.trekko"));
}

}  // namespace
}  // namespace Kelvora::MoreApps
