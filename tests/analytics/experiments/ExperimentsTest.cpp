/*
 * Runs the experiment flow in a test app, from the request for a variant through its confirmation
 * to the first start that names it. Each test chooses the server's replies, boots one or more
 * launches, and then compares the request bodies, the events queued on disk and the saved status.
 * Preferences and the queue outlive a relaunch, so a test with several launches depends on what
 * the earlier ones stored.
 */
#include "analytics/QueuedEvents.h"
#include "analytics/experiments/ABTestFirebaseUserPropertySetter.h"
#include "analytics/experiments/GameAbTestService.h"
#include "app/StartupHooks.h"
#include "engine/storage/Preferences.h"
#include "foundations/preferences/AppPrefs.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "support/BootGame.h"
#include "support/TestServices.h"

namespace {

using servers::Reply;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr const char* kVariants = "/apps/ab-testing/variants";
constexpr const char* kSuccess = "/apps/ab-testing/success";

std::string Status() {
  return AppPrefs::GetString(AppSection::ABTest, AppStorageKey::MainABTestStatus);
}

// Takes the first listed event of that type. A missing event throws, because a null result could
// pass for an event whose payload is null.
Json PayloadOf(const std::string& type) {
  for (const Json& event : QueuedEvents()) {
    if (event["event_type"].AsText() == type) {
      return event["payload"];
    }
  }
  throw std::out_of_range("No " + type + " is queued");
}

std::vector<std::string> Bodies(TestApp& app, const char* path) {
  std::vector<std::string> bodies;
  for (const servers::Request& request : app.Services().Requests(path)) {
    bodies.push_back(request.body);
  }
  return bodies;
}

void Boot(TestApp& app) {
  BootGame(app);
  app.Step(10);
}

auto& UserProperties() {
  return App::Get<platform::DesktopAnalytics>().userProperties;
}

// Both launches share one app and its stored data. The second must neither ask nor confirm again
// and adds only its own session-start, yet it still sets the user property from the variant stored
// by the first.
TEST(Experiments, AFirstLaunchAsksOnceConfirmsAndNamesItsVariantInTheFirstStart) {
  TestApp app({}, {.locale = "de-AT"});
  app.Services();
  for (int launch = 0; launch < 2; ++launch) {
    app.Relaunch();
    RunStartupHooks();
    app.LoadScene("IntroScene");
    app.Advance(1);
    EXPECT_THAT(UserProperties(), Contains(Pair("ab_main_experiment", "a")));
  }

  EXPECT_THAT(Bodies(app, kVariants),
              ElementsAre(R"({"bundle_id":"com.kelvora.trekko","platform":"android",)"
                          R"("experiment_key":["main_experiment"],"environment":"production"})"));
  EXPECT_THAT(
      Bodies(app, kSuccess),
      ElementsAre(
          R"({"experiment_key":"main_experiment","variant_key":"a","environment":"production"})"));
  EXPECT_EQ(Status(), "Success");
  EXPECT_THAT(QueuedTypes(), UnorderedElementsAre("first-start", "session-start", "session-start"));
  EXPECT_EQ(PayloadOf("first-start")["ab_test"]["variant_key"].AsText(), "a");
  EXPECT_EQ(PayloadOf("first-start")["appsflyer_id"].AsText(),
            App::Get<platform::AttributionClient>().DeviceId());
  // The locale de-AT is reported in two parts: the language by its English name, and the country
  // as a code of three letters.
  EXPECT_EQ(PayloadOf("session-start")["locale"].AsText(), "German");
  EXPECT_EQ(PayloadOf("session-start")["country_code"].AsText(), "AUT");
  EXPECT_EQ(Preferences::GetInt("AppsFlyerFirstLaunchCompleted"), 1);
}

TEST(Experiments, AnEarlierInstallAsksNothingAndReportsOnlyItsSessions) {
  TestApp app;
  app.Services();
  // This has to be stored before the boot, which then takes the app for an earlier install: the
  // status becomes Fail without a request for a variant.
  Preferences::SetString("shelf-hash", "abc");
  Boot(app);
  // Losing the focus sends the queue out as one request. The session-start found after the focus
  // returns is therefore a new one.
  App::Current().SetFocused(false);
  app.Step(5);
  EXPECT_THAT(Bodies(app, "/apps/stat/*"),
              ElementsAre(testing::Not(testing::HasSubstr("first-start"))));
  App::Current().SetFocused(true);
  EXPECT_THAT(QueuedTypes(), ElementsAre("session-start"));

  // Asking by hand is refused too, once the status is settled.
  EXPECT_FALSE(World::Find<ABTestRequester>()->TryRequestABTest());
  EXPECT_EQ(Status(), "Fail");
  EXPECT_THAT(Bodies(app, kVariants), IsEmpty());
  EXPECT_FALSE(Preferences::HasKey("AppsFlyerFirstLaunchCompleted"));
}

TEST(Experiments, WithoutAVariantTheFirstStartGoesOutAllTheSame) {
  struct Case {
    Reply reply;
    std::string status;
    size_t errors;
  };
  // An empty list is a plain Fail, while a server error also logs one error. A variant of another
  // experiment still counts as Launched, but is neither confirmed nor reported. A null entry, or
  // an object in place of the list, logs an error and leaves no status.
  const std::vector<Case> cases = {
      {Reply::Text("[]"), "Fail", 0},
      {Reply::Text("down", 500), "Fail", 1},
      {Reply::Text(R"([{"experiment_key":"other","variant_key":"a"}])"), "Launched", 0},
      {Reply::Text("[null]"), "", 1},
      {Reply::Text("{}"), "", 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.reply.body);
    TestApp app;
    // The reply must be in place before the boot, which sends the request.
    app.Services().Override(kVariants, each.reply);
    Boot(app);

    EXPECT_EQ(Status(), each.status);
    EXPECT_THAT(app.TakeErrors(), SizeIs(each.errors));
    EXPECT_TRUE(PayloadOf("first-start")["ab_test"].IsNull());
    EXPECT_THAT(Bodies(app, kSuccess), IsEmpty());
  }
}

TEST(Experiments, OfflineAndInTheEditorThereIsNoErrorNoWaitAndNoSession) {
  TestApp app({}, {.editor = true, .offline = true});
  Boot(app);
  // The status is settled within the steps of the boot, with no time advanced to reach a time-out.
  EXPECT_EQ(Status(), "Fail");
  EXPECT_THAT(QueuedTypes(), ElementsAre("first-start"));
  EXPECT_EQ(QueuedEvents().at(0)["platform"].AsText(), "ios");
}

TEST(Experiments, ASilentServiceIsGivenFifteenSeconds) {
  TestApp app;
  app.Services().Hold(kVariants);
  BootGame(app);
  // The first request is still pending, so a second is refused; the single body counted at the end
  // confirms that none was sent.
  EXPECT_FALSE(World::Find<ABTestRequester>()->TryRequestABTest());
  // The first start waits for the experiment to settle. After 14.5 seconds nothing is queued; at
  // 15.5 the wait is over, the status is Fail and both events are there.
  app.Advance(14.5F);
  EXPECT_THAT(QueuedTypes(), IsEmpty());
  app.Advance(1);
  EXPECT_EQ(Status(), "Fail");
  EXPECT_THAT(QueuedTypes(), UnorderedElementsAre("first-start", "session-start"));
  EXPECT_THAT(Bodies(app, kVariants), SizeIs(1));
}

TEST(Experiments, AnAnswerAfterTheTimeOutIsDroppedAndNoLaterLaunchPutsItsVariantToUse) {
  // The first answer comes while the requester still waits; the second after it has given up too.
  struct Case {
    float lateness;
    std::string dropped;
    std::vector<std::string> errors;
  };
  // The lateness counts from the end of the boot. Both 18 and 25 seconds lie beyond the fifteen
  // that the game waits, so the status is Fail already; only at 25 has the requester logged a
  // time-out of its own.
  const std::vector<Case> cases = {
      {18, "ABTestRequester Response: dropped, the status is already Fail", {}},
      {25, "ABTestRequester OnFail: dropped, the status is already Fail", {"Request timeout"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.lateness);
    TestApp app;
    app.Services().Hold(kVariants);
    Boot(app);
    app.Advance(each.lateness);
    app.Services().Release();
    app.Step(3);
    EXPECT_EQ(Status(), "Fail");
    EXPECT_TRUE(app.Logged(each.dropped));
    EXPECT_EQ(app.TakeErrors(), each.errors);

    // Later launches would reveal a variant that was stored in spite of being late: they would set
    // its user property or confirm it.
    for (int launch = 0; launch < 2; ++launch) {
      app.Relaunch();
      Boot(app);
      EXPECT_THAT(UserProperties(), Contains(Pair("ab_none", "none")));
      EXPECT_FALSE(UserProperties().contains("ab_main_experiment"));
    }
    EXPECT_THAT(Bodies(app, kSuccess), IsEmpty());
    EXPECT_EQ(AppPrefs::GetString(AppSection::ABTest, AppStorageKey::MainExperiment), "");
    EXPECT_TRUE(PayloadOf("first-start")["ab_test"].IsNull());
  }
}

TEST(Experiments, AFirstLaunchThatEndsBeforeItsFirstStartIsStoredLeavesItToTheNext) {
  // It ends before the experiment is settled, or while the first start waits for the App Set ID.
  struct Case {
    bool silentExperiment;
    double appSetIdSeconds;
  };
  // In the first case the variants never answer. In the second they do, but the ID takes 8
  // seconds, so after 3 the first start is still waiting.
  for (const Case& each : {Case{true, 0}, Case{false, 8}}) {
    SCOPED_TRACE(each.appSetIdSeconds);
    TestApp app({}, {.android = {.appSetId = {.delay = each.appSetIdSeconds}}});
    if (each.silentExperiment) {
      app.Services().Hold(kVariants);
    }
    RunStartupHooks();
    app.LoadScene("IntroScene");
    app.Advance(3);
    EXPECT_THAT(QueuedTypes(), IsEmpty());
    // Its hash alone would make the next launch look like one of an earlier install.
    ASSERT_TRUE(Preferences::HasKey("shelf-hash") || !each.silentExperiment);

    // The first of these launches has to make up for the missing event, and the second must not
    // add another; the count of one is checked after each.
    for (int launch = 0; launch < 2; ++launch) {
      app.Relaunch();
      // The held reply is let go only after the relaunch, when the run that asked for it has
      // ended.
      app.Services().Release();
      Boot(app);
      // Waits one second longer than the ID takes, so 9 seconds in the slow case.
      app.Advance(static_cast<float>(each.appSetIdSeconds) + 1);
      EXPECT_THAT(QueuedTypes(), Contains("first-start").Times(1));
    }
  }
}

TEST(Experiments, AConfirmationIsRepeatedAtEachLaunchUntilItIsAccepted) {
  TestApp app;
  app.Services().Override(kVariants,
                          Reply::Text(R"([{"experiment_key":"main_experiment","variant_key":"b",)"
                                      R"("environment":"test","target":"all"}])"));
  // Each reply is paired with the status expected after its launch. An error code of 3 leaves
  // Launched, and a broken or empty reply gives SuccessFail. Only data with error code 0 gives
  // Success, after which nothing more is posted and the last broken reply goes unnoticed: five
  // launches, four posts.
  const std::vector<std::pair<Reply, std::string>> launches = {
      {Reply::Text(R"({"error":{"code":3}})"), "Launched"},
      {Reply::Broken(), "SuccessFail"},
      {Reply::Text("{}"), "SuccessFail"},
      {Reply::Text(R"({"data":"ok","error":{"code":0}})"), "Success"},
      {Reply::Broken(), "Success"},
  };
  for (const auto& [reply, status] : launches) {
    app.Services().Override(kSuccess, reply);
    Boot(app);
    EXPECT_EQ(Status(), status);
    // From the second launch on, the app looks like an earlier install, and the confirmation must
    // be repeated even so.
    Preferences::SetString("shelf-hash", "abc");
    app.Relaunch();
  }

  EXPECT_THAT(app.TakeErrors(), SizeIs(1));
  EXPECT_THAT(Bodies(app, kSuccess), SizeIs(4));
  // The variant is stored with the environment "production", although the server's reply said
  // "test"; its target is kept as it came.
  EXPECT_EQ(
      AppPrefs::GetString(AppSection::ABTest, AppStorageKey::MainExperiment),
      R"({"experiment_key":"main_experiment","variant_key":"b","environment":"production","target":"all"})");
}

TEST(Experiments, AStoreThatIsSwitchedOffAsksNothing) {
  TestApp app;
  app.Services();
  // The request on awake is switched on, so it is the store's own switch that holds it back.
  app.Spawn(
      "{from: analytics/experiments, ABTestRequester: {_requestTestOnAwake: true, _android: "
      "false}}");
  app.Step(3);
  EXPECT_TRUE(app.Logged("AB Testing Platforms === [STORE_GOOGLE_PLAY]: OFF"));
  EXPECT_THAT(app.Services().Requests(), IsEmpty());
}

TEST(Experiments, ARequestAddressThatIsAPathLiesOnTheMakersHost) {
  TestApp app;
  app.Services().Override("/apps/ab-testing/elsewhere", Reply::Text("[]"));
  app.Spawn(
      "{from: analytics/experiments, ABTestRequester: {_requestTestOnAwake: true, _requestUrl: "
      "/apps/ab-testing/elsewhere}}");
  app.Step(3);
  // The field held no host, so a request that arrives here shows that one was put before the path.
  EXPECT_THAT(Bodies(app, "/apps/ab-testing/elsewhere"), SizeIs(1));
}

TEST(Experiments, TheDebugConfirmationPostsItsOwnValuesWhateverIsStored) {
  TestApp app;
  app.Services();
  // A stored Fail must not hold back the debug post, whose keys come from the poster's own fields.
  AppPrefs::SetString(AppSection::ABTest, AppStorageKey::MainABTestStatus, "Fail");
  const Ref<GameObject> experiments = app.Spawn(R"(
from: analytics/experiments
children:
  Poster: {ABTestResultPoster: {_useDebugOptions: true, _experimentKey: k, _variantKey: v}}
)");
  experiments->FindInChildren<ABTestResultPoster>()->PostDebugSuccess();
  app.Step(3);
  EXPECT_THAT(Bodies(app, kSuccess),
              ElementsAre(R"({"experiment_key":"k","variant_key":"v","environment":null})"));
}

TEST(Experiments, TheDebugRequestStartsAfreshAndTheSetterWaitsForTheClientAndTakesALongName) {
  TestApp app;
  app.Services();
  // With a stored Success a normal launch asks nothing; the debug options make it ask all the
  // same.
  AppPrefs::SetString(AppSection::ABTest, AppStorageKey::MainABTestStatus, "Success");
  const Ref<GameObject> experiments = app.Spawn(R"(
from: analytics/experiments
ABTestRequester: {_requestTestOnAwake: true, _useDebugOptions: true, _experimentKey: twenty_two_letters_key}
ABTestFirebaseUserPropertySetter: {IsFirebaseInitialized: false}
WebContentRequester: {_onRequestSuccess: [ABTestFirebaseUserPropertySetter.OnSuccess]}
)");
  app.Step(3);
  // The debug request describes itself as "ios" without a bundle, although the app runs as
  // Android.
  EXPECT_THAT(Bodies(app, kVariants),
              ElementsAre(testing::StartsWith(R"({"bundle_id":null,"platform":"ios")")));
  // The variant has arrived by now, but the setter holds it until the client is marked as
  // initialized; one step after that the property is set.
  app.Advance(1);
  EXPECT_THAT(UserProperties(), IsEmpty());

  experiments->Find<Kelvora::Experiments::ABTestFirebaseUserPropertySetter>()
      ->IsFirebaseInitialized = true;
  app.Step();
  EXPECT_THAT(UserProperties(), ElementsAre(Pair("ab_twenty_two_letters_key", "a")));
  // The prefix `ab_` and the 22 letters of the key make 25, one over the limit. That is logged as
  // an error, and the property is set in full regardless.
  EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::EndsWith("is longer than 24 characters.")));
}

}  // namespace
