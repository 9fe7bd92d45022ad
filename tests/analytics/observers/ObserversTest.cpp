/*
 * Emits the signals of a parent's visit to the area and the shelf, and compares what the observers
 * make of them: events queued for the server, and events told to the analytics client. One
 * expected list serves both the whole game and the toolkit observers spawned on their own. The two
 * differ in the payload of shelf-open, and in that the toolkit observers tell the client nothing.
 */
#include "analytics/QueuedEvents.h"
#include "app/StartupHooks.h"
#include "parents/area/ForParentsController.h"
#include "parents/catalogue/ShelfData.h"
#include "parents/links/LinkOpener.h"
#include "parents/shelf/AShelfItem.h"
#include "parents/shelf/ShelfCanvasController.h"
#include "parents/shelf/ShelfScene.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "support/BootGame.h"
#include "support/TestServices.h"

namespace {

using namespace Kelvora::MoreApps;
using KelvoraUtils::KXToolkitAppIntegration::ForParents::ForParentsController;
using testing::ElementsAre;
using testing::IsEmpty;

/// What a parent's tour of the area and the shelf publishes.
void PublishEverything() {
  ForParentsController::OnForParentsOpen->Emit();
  // Three links are clicked, but the expected list has events for the terms and the privacy policy
  // only; "contact_us" makes none.
  for (const char* link : {"terms", "contact_us", "privacy"}) {
    LinkOpener::OnLinkClicked->Emit(link, "https://kelvora.example.net");
  }
  ForParentsController::OnForParentsClose->Emit();
  ShelfCanvasController::OnShelfButtonShow->Emit("shown");
  ShelfCanvasController::OnShelfButtonClick->Emit("shown");
  // The gate's signals come from the canvas and again from the scene, yet the game's client must
  // see each gate event once.
  ShelfCanvasController::OnShelfParentalGateOpened->Emit();
  ShelfCanvasController::OnShelfParentalGatePassed->Emit();
  ShelfScene::OnShelfParentalGateOpened->Emit();
  ShelfScene::OnShelfParentalGatePassed->Emit();
  AShelfItem::OnGetNowButtonClicked->Emit("chosen", 1, false, "banner");
  ShelfData::OnShelfClosed->Emit();
}

/// Empties the queue into the server, and gives the batch's events as "type payload".
std::vector<std::string> Flush(TestApp& app) {
  // Earlier requests are forgotten, so that the first one found below is the batch sent now.
  app.Services().ForgetRequests();
  App::Current().SetFocused(false);
  app.Step(5);
  std::string body = app.Services().Requests("/apps/stat/*").at(0).body;
  // A batch may be a JSON array or one object per line. Commas and brackets turn the second form
  // into the first: {"a":1} and {"b":2} on two lines become [{"a":1},{"b":2}].
  std::ranges::replace(body, '\n', ',');
  const Json batch = Json::Parse(body.starts_with('[') ? body : "[" + body + "]");
  std::vector<std::string> events;
  for (const Json& event : batch.Items()) {
    events.push_back(event["event_type"].AsText() + " " + event["payload"].ToText());
  }
  return events;
}

// Reads the device ID from the current app, so it has to be called while that app is alive.
std::vector<std::string> Expected(const std::string& shelfOpenPayload) {
  return {
      "for-parents-open null",
      "terms-of-use-click null",
      "privacy-policy-click null",
      "for-parents-close null",
      R"(shelf-impression {"bundle_id":"shown"})",
      "shelf-open " + shelfOpenPayload,
      R"(shelf-click {"bundle_id":"chosen","installed":false,"area":"banner","position":1,"appsflyer_id":")" +
          App::Get<platform::AttributionClient>().DeviceId() + "\"}",
      "shelf-close null"};
}

TEST(Observers, TheGameCountsEachEventOnceAndTellsTheClientOfTheShelf) {
  TestApp app;
  app.Services();
  BootGame(app);
  app.Step(10);
  auto& client = App::Get<platform::DesktopAnalytics>();
  // Drops what the launch itself told the client, so that the names below are those of the visit
  // alone.
  client.events.clear();
  PublishEverything();

  EXPECT_THAT(client.EventNames(),
              ElementsAre("shelf_icon_clicked", "shelf_parental_gate_open",
                          "shelf_parental_gate_success", "shelf_download_button_clicked"));
  EXPECT_EQ(std::get<std::string>(client.events.back()["AppID"]), "chosen");
  EXPECT_EQ(std::get<std::int64_t>(client.events.back()["position"]), 1);
  const std::vector<std::string> events = Flush(app);
  // Stops the test here if the batch is too short, since the next line skips two events.
  ASSERT_GT(events.size(), 2) << "The first two are those of the launch";
  EXPECT_EQ(std::vector(events.begin() + 2, events.end()), Expected(R"({"bundle_id":"shown"})"));
  EXPECT_THAT(app.Services().Requests("/apps/stat/*"), testing::SizeIs(1));
}

TEST(Observers, TheToolkitsOnlyQueueAndStopWithTheirHolders) {
  TestApp app;
  app.Services();
  RunStartupHooks();
  const auto observers = app.Spawn(R"(
ToolkitSceneForParentsObserver: {_analyticsSender: Pipeline}
ToolkitSceneShelfClickObserver: {_analyticsSender: Pipeline, _appsFlyerService: Pipeline}
children:
  Pipeline: {ToolkitSceneAnalyticsSender: {}, ToolkitSceneAppsFlyerService: {}}
)");
  PublishEverything();
  // The game was not booted, so no launch events come first and the whole batch is compared.
  EXPECT_EQ(Flush(app), Expected("null"));
  EXPECT_THAT(App::Get<platform::DesktopAnalytics>().events, IsEmpty());

  // The flush has emptied the queue, so anything found after the second visit would come from an
  // observer that outlived its object.
  observers->DestroyNow();
  PublishEverything();
  EXPECT_THAT(QueuedTypes(), IsEmpty());
}

}  // namespace
