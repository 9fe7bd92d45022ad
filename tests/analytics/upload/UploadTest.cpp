/*
 * Checks the way of an analytics event from the sender through the stored queue to the server, and
 * when it may leave that queue. UploadTest launches a sender against the test server, tracks
 * events and forces a post by taking the focus away; the requests received and the events still
 * queued are then compared. The later tests go without that fixture: one replaces client and queue
 * to count posts, one races a write against a removal, and one kills a process to see that its
 * events survive. Startup hooks run before a sender or processor is created throughout.
 */
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "analytics/QueuedEvents.h"
#include "analytics/sender/AnalyticsSender.h"
#include "analytics/upload/AnalyticsExtensions.h"
#include "analytics/upload/EventProcessor.h"
#include "app/StartupHooks.h"
#include "engine/core/Screen.h"
#include "engine/core/Workers.h"
#include "engine/net/Network.h"
#include "foundations/target/Context.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

namespace {

using namespace Kelvora::MMP;
using servers::Reply;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr const char* kBatch = "/apps/stat/events/batch";

void SetOnline(bool online) {
  App::Get<Network>().forcedReachability =
      online ? Reachability::ViaLocalArea : Reachability::NotReachable;
}

class UploadTest : public testing::Test {
 protected:
  void Launch(Variant variant = Variant::Game) {
    app.Services();
    RunStartupHooks();
    sender = AnalyticsSender::Create(variant);
  }

  void Track(std::initializer_list<const char*> types) {
    for (const char* type : types) {
      sender->SendEvent(type);
    }
  }

  // Makes the sender post at once instead of at its next timed pass. The steps in between give the
  // reply time to be handled before the focus returns.
  void LoseFocus() {
    App::Current().SetFocused(false);
    app.Step(5);
    App::Current().SetFocused(true);
  }

  std::vector<servers::Request> Batches() { return app.Services().Requests(kBatch); }

  // Reads the one-object-per-line body that the game's variant sends; the toolkit's array would
  // not parse this way. At least one batch must have arrived: with none, the index wraps around
  // and at() throws.
  std::vector<std::string> LastBatch() {
    std::vector<std::string> types;
    std::istringstream lines(Batches().at(Batches().size() - 1).body);
    for (std::string line; std::getline(lines, line);) {
      types.push_back(Json::Parse(line)["event_type"].AsText());
    }
    return types;
  }

  TestApp app{{}, {.android = {.appSetId = {.id = "set-id"}}}};
  Ref<AnalyticsSender> sender;
};

TEST_F(UploadTest, TheServerReceivesLinesFromTheGameAndAnArrayFromTheToolkit) {
  // The bodies are compared as whole texts, so the order of the keys matters too. The vendor_id is
  // the app set id given to the fixture's app.
  const std::string stamp =
      R"({"bundle_id":"com.kelvora.trekko","platform":"android","device":"phone","vendor_id":"set-id",)";
  const std::string first =
      stamp + R"("event_type":"first-start","timestamp":1773478800,"payload":{)"
              R"("ab_test":{"experiment_key":"größe","variant_key":"b"},"appsflyer_id":"af"}})";
  const std::string click =
      stamp + R"("event_type":"shelf-click","timestamp":1773478800,"payload":{"bundle_id":"a\nb",)"
              R"("installed":false,"area":"banner","position":1,"appsflyer_id":"af"}})";
  const std::string close =
      stamp + R"("event_type":"shelf-close","timestamp":1773478800,"payload":null})";

  Launch();
  const auto toolkit = AnalyticsSender::Create(Variant::Toolkit);
  sender->TrackFirstStart(AbTestVariant{"größe", "b"}, "af");
  for (const auto& each : {sender, toolkit}) {
    each->TrackShelfClick("a\nb", false, "banner", 1, "af");
    each->TrackShelfClose();
  }
  // Separates the two clocks: events keep the second in which they were tracked, 1773478800, while
  // x-date is the time of posting in milliseconds, 1773478800000 + 1250.
  App::Current().Step(1.25F);
  LoseFocus();

  std::vector<std::string> bodies;
  for (const servers::Request& request : Batches()) {
    bodies.push_back(request.body);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("x-date"), "1773478801250");
  }
  // Two senders post independently, so the order of their requests is left open. Only the game's
  // body has the first start, because the toolkit never tracked one.
  EXPECT_THAT(bodies, UnorderedElementsAre(first + "\n" + click + "\n" + close,
                                           "[" + click + "," + close + "]"));
  EXPECT_THAT(QueuedTypes(), IsEmpty());
}

TEST_F(UploadTest, OnlyWhatTheServerHasTakenLeavesTheQueue) {
  // By itself this reply would clear the queue. Sent with status 500 it must not, which shows that
  // the status is checked as well as the body.
  const std::string took = R"({"data":{"succeeded":3,"failed":0}})";
  const std::vector<std::string> all = {"a", "b", "c"};
  // Each reply is paired with the events that must stay. Everything stays if the reply cannot be
  // understood, if an error entry is null, or if nothing succeeded. Otherwise only the events
  // named by index stay: 2 and 0 keep "c" and "a", whatever the case of the keys. Indexes outside
  // the batch, such as -1 and 3, keep nothing, and neither does a missing error list.
  const std::vector<std::pair<Reply, std::vector<std::string>>> cases = {
      {Reply::Broken(), all},
      {Reply::Text(took, 500), all},
      {Reply::Text(""), all},
      {Reply::Text("<html>"), all},
      {Reply::Text("null"), all},
      {Reply::Text(R"({"error":{"code":7,"message":"down"}})"), all},
      {Reply::Text(R"({"data":"fine"})"), all},
      {Reply::Text(R"({"data":{"succeeded":2,"failed":1,"errors":[null]}})"), all},
      {Reply::Text(R"({"data":{"succeeded":0,"failed":1,"errors":[{"index":1}]}})"), all},
      {Reply::Text(R"({"Data":{"SUCCEEDED":1,"failed":2,"Errors":[{"Index":2},{"index":0}]}})"),
       {"a", "c"}},
      {Reply::Text(R"({"data":{"succeeded":1,"failed":2,"errors":[{"index":-1},{"index":3}]}})"),
       {}},
      {Reply::Text(R"({"data":{"succeeded":1,"failed":2}})"), {}},
      {Reply::Text(R"({"data":{}})"), {}},
  };
  Launch();
  for (const auto& [reply, kept] : cases) {
    SCOPED_TRACE(reply.body);
    app.Services().Override(kBatch, reply);
    Track({"a", "b", "c"});
    LoseFocus();
    EXPECT_THAT(QueuedTypes(), testing::UnorderedElementsAreArray(kept));

    // From here the server answers normally again, and the earlier requests are forgotten so that
    // a batch seen now belongs to the second pass.
    app.Services().ClearOverrides();
    app.Services().ForgetRequests();
    LoseFocus();
    // With nothing kept there is no second post, and LastBatch would throw. Otherwise exactly the
    // kept events are sent again.
    EXPECT_EQ(Batches().empty() ? std::vector<std::string>() : LastBatch(), kept);
    // An event left over here would be mixed into the next reply's case, so the test ends at once.
    ASSERT_THAT(QueuedTypes(), IsEmpty());
  }
}

TEST_F(UploadTest, TheRealServerRefusesAnEventWithoutAType) {
  Launch();
  Track({"a", "", "c"});
  LoseFocus();
  EXPECT_THAT(QueuedTypes(), ElementsAre(""));
}

TEST_F(UploadTest, AnAmazonBuildStampsItsOwnPlatformAndATabletItsShape) {
  Context::OverrideTargetStore(Store::STORE_AMAZON);
  Screen::SetShape({.size = {2048, 1536}});
  Launch();
  Track({"a"});
  // Just over the 30 seconds between passes, so one timed post is enough. With a single event the
  // body is one JSON object and can be parsed whole.
  app.Advance(31);
  const Json event = Json::Parse(Batches().at(0).body);
  EXPECT_EQ(event["platform"].AsText(), "amazon");
  EXPECT_EQ(event["device"].AsText(), "tablet");
}

TEST_F(UploadTest, PostsEveryThirtySecondsAndLooksForTheNetworkEveryTen) {
  Launch();
  Track({"a"});
  app.Advance(29.9F);
  EXPECT_THAT(Batches(), IsEmpty());
  app.Advance(0.3F);
  EXPECT_THAT(Batches(), SizeIs(1));

  // Neither the focus nor the pass at 60 seconds can post while offline, and from then on the
  // network is looked for every 10 seconds. It returns at about 30.2 + 45 = 75.2 seconds. At 79.2
  // nothing has been sent yet, and by 81.2 the look at 80 has found it.
  SetOnline(false);
  Track({"b"});
  LoseFocus();
  app.Advance(45);
  SetOnline(true);
  app.Advance(4);
  EXPECT_THAT(Batches(), SizeIs(1));
  app.Advance(2);
  EXPECT_THAT(LastBatch(), ElementsAre("b"));

  Track({"c"});
  // Disposing ends both triggers: neither losing the focus nor a further 31 seconds adds a third
  // batch.
  sender->Dispose();
  LoseFocus();
  app.Advance(31);
  EXPECT_THAT(Batches(), SizeIs(2));
}

TEST_F(UploadTest, OnePostAtATimeAndWhatArrivesMeanwhileGoesWithTheNext) {
  Launch();
  app.Services().Hold(kBatch);
  Track({"a"});
  LoseFocus();
  // The first post is still waiting for its answer, so this event is only queued and the second
  // loss of focus starts no other post.
  Track({"b"});
  LoseFocus();
  EXPECT_THAT(Batches(), SizeIs(1));

  app.Services().Release();
  // Waits until the released answer has removed "a". Before that a new loss of focus could still
  // find the first post under way.
  ASSERT_TRUE(app.AdvanceUntil([] { return QueuedTypes().size() == 1; }));
  LoseFocus();
  EXPECT_THAT(LastBatch(), ElementsAre("b"));
}

TEST_F(UploadTest, APostWithoutAnAnswerIsGivenUpAndItsEventsGoWithTheNextPass) {
  Launch();
  app.Services().Hold(kBatch);
  // Shifts the held post against the timed passes. It starts at about 10 seconds, so the pass at
  // 30 falls within it, and 10 + 31 + 20 = 61 seconds takes in the one at 60, which sends "a"
  // again.
  app.Advance(10);
  Track({"a"});
  LoseFocus();
  app.Advance(31);
  app.Services().Release();
  app.Step(3);
  EXPECT_THAT(QueuedTypes(), ElementsAre("a"));

  app.Advance(20);
  EXPECT_THAT(Batches(), SizeIs(2));
  EXPECT_THAT(QueuedTypes(), IsEmpty());
}

/// Takes every batch at once, and counts them.
class CountingClient : public Object, public IAnalyticsHttpClient {
 public:
  explicit CountingClient(int& posts) : _posts(posts) {}

  Task<SendResult> SendEventsAsync(std::vector<AnalyticsEvent> /*events*/,
                                   CancellationToken /*token*/) override {
    ++_posts;
    co_return SendResult{.Success = true};
  }

 private:
  int& _posts;
};

/// Never empties, so that each pass posts.
class EndlessQueue : public Object, public IAnalyticsStorage {
 public:
  Task<> AddEvent(AnalyticsEvent /*event*/, CancellationToken /*token*/) override { co_return; }
  std::vector<AnalyticsEvent> GetEvents() const override { return {{.internal_id = "1"}}; }
  void RemoveEventsByIds(const std::set<std::string>& /*ids*/) override {}
  bool HasEvents() const override { return true; }
};

TEST(Upload, AStoppedLoopStillPostsWhenTheAppLosesTheFocusOrQuits) {
  // Declared before the app, so it is destroyed after it. The client holds a reference to this
  // number and may still count a post while the app shuts down.
  int posts = 0;
  TestApp app;
  SetOnline(true);
  RunStartupHooks();
  const auto processor =
      Make<EventProcessor>(Variant::Game, Make<CountingClient>(posts), Make<EndlessQueue>());
  processor->StartProcessing();
  // The first pass runs within StartProcessing itself; no time has been advanced yet.
  EXPECT_EQ(posts, 1);
  app.Advance(EventProcessor::kSecondsBetweenPasses + 1);
  EXPECT_EQ(posts, 2);

  processor->StopProcessing();
  app.Advance(3 * EventProcessor::kSecondsBetweenPasses);
  EXPECT_EQ(posts, 2);
  App::Current().SetFocused(false);
  EXPECT_EQ(posts, 3);
  // Gaining the focus posts nothing, which leaves the fourth post to the quitting that Relaunch
  // brings about.
  App::Current().SetFocused(true);
  app.Relaunch();
  EXPECT_EQ(posts, 4);
}

TEST(Upload, AnEventThatLeavesWhileAWorkerWritesItLeavesNoFile) {
  const auto folder =
      std::filesystem::temp_directory_path() / fmt::format("trekko-race-{}", getpid());
  {
    App app({.dataFolder = folder, .printedLevel = std::nullopt});
    platform::InstallDesktopDevice({});
    RunStartupHooks();
    const auto queue = Make<AnalyticsStorage>(
        Make<EventEnricher>(Variant::Game, Make<DeviceInfoProvider>(Variant::Game)));
    for (int index = 0; index < 20; ++index) {
      // The task is not awaited, so the removal can overtake the worker that is still writing the
      // event's file.
      queue->AddEvent({.internal_id = std::to_string(index)}, {});
      queue->RemoveEventsByIds({std::to_string(index)});
    }
    // Work finished by a worker may need a step of the app, and a step may hand out more work.
    // Both alternate until nothing is pending, so a late file would be there to be found.
    while (Workers::Pending() > 0) {
      Workers::Drain();
      app.Step(TestApp::kFrame);
    }
    EXPECT_THAT(QueuedEvents(), IsEmpty());
  }
  std::filesystem::remove_all(folder);
}

/// Fills the queue offline, on real worker threads, and dies without any shutting down.
[[noreturn]] void TrackAndGetKilled(const std::string& dataFolder) {
  App app({.dataFolder = dataFolder, .printedLevel = std::nullopt});
  platform::InstallDesktopDevice({});
  RunStartupHooks();
  const auto sender = AnalyticsSender::Create(Variant::Game);
  // Fills the queue exactly to its limit. Each event has its own number as type, so they can be
  // told apart on arrival.
  for (int index = 0; index < AnalyticsStorage::kMaxEvents; ++index) {
    sender->SendEvent(std::to_string(index));
  }
  // Lets the workers finish writing first; the test is about a missing shutdown, not about
  // half-written files.
  Workers::Drain();
  // SIGKILL cannot be caught, so no destructor or exit handler runs. The abort after it is there
  // for [[noreturn]], since std::raise is declared as returning.
  std::raise(SIGKILL);
  std::abort();
}

TEST(Upload, EveryEventOfAKilledProcessArrivesAfterTheNextLaunch) {
  const auto killed =
      std::filesystem::temp_directory_path() / fmt::format("trekko-killed-{}", getpid());
  // Runs in a child process, so only that one dies. What it leaves in the folder is all that the
  // next launch gets.
  EXPECT_EXIT(TrackAndGetKilled(killed), testing::KilledBySignal(SIGKILL), "");

  TestApp app({.startTime = std::chrono::floor<std::chrono::milliseconds>(
                   std::chrono::system_clock::now())});
  // Must happen before the startup hooks and the sender, so that they find the files in place. A
  // rename needs both paths on one file system, and a target folder that already exists must be
  // empty.
  std::filesystem::rename(killed / "files", AppFolders::PersistentData());
  std::filesystem::remove_all(killed);
  app.Services();
  RunStartupHooks();
  const auto sender = AnalyticsSender::Create(Variant::Toolkit);
  app.Advance(31);

  // A set, so an event sent twice counts once and the full size means that every number arrived.
  // The toolkit's variant is used because its body is one JSON array, and it also shows that both
  // variants share the queue.
  std::set<std::string> arrived;
  const Json batch = Json::Parse(app.Services().Requests(kBatch).at(0).body);
  for (const Json& event : batch.Items()) {
    arrived.insert(event["event_type"].AsText());
  }
  EXPECT_THAT(arrived, SizeIs(AnalyticsStorage::kMaxEvents));
  EXPECT_THAT(QueuedTypes(), IsEmpty());
}

TEST(AnalyticsExtensions, AndroidIsOldBelowVersionEight) {
  TestApp app;
  auto& android = App::Get<platform::AndroidProfile>();
  // API level 26 is Android 8.0 and 25 is the last level of Android 7. If the level cannot be
  // read, the device does not count as old.
  android.apiLevel = 26;
  EXPECT_FALSE(AnalyticsExtensions::IsAndroidOldVersion());
  android.apiLevel = 25;
  EXPECT_TRUE(AnalyticsExtensions::IsAndroidOldVersion());
  android.broken = {"SDK_INT"};
  EXPECT_FALSE(AnalyticsExtensions::IsAndroidOldVersion());
}

}  // namespace
