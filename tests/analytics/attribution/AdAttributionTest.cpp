/*
 * Checks when a stored attribution token is posted, kept and removed over several launches, with
 * the test services answering. Each launch restarts the app, spawns the token service and steps
 * it, after which the preference, the log and the recorded requests are compared.
 */
#include "engine/storage/Preferences.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

namespace {

using servers::Reply;

constexpr const char* kEndpoint = "/stat/ads/apple/search-ads";

void Launch(TestApp& app) {
  app.Relaunch();
  app.Spawn("SceneAdAttributionTokenService: {}");
  app.Step(3);
}

TEST(AdAttribution, AndroidHasNoTokenAndPostsNothing) {
  TestApp app;
  app.Services();
  Launch(app);
  EXPECT_EQ(Preferences::GetString("attribution-token", "absent"), "");
  EXPECT_TRUE(app.Logged("[MMP] AdAttributionRequest is null"));
  EXPECT_THAT(app.Services().Requests(), testing::IsEmpty());
}

TEST(AdAttribution, ATokenIsPostedAtEachLaunchUntilItIsTakenAndNeverLogged) {
  TestApp app;
  Preferences::SetString("attribution-token", "secret");
  // None of these replies uses up the token, not even the 202. That one is no failure either: four
  // replies give three FAILED lines.
  for (const Reply& reply :
       {Reply::Text("", 400), Reply::Text("", 422), Reply::Broken(), Reply::Text("", 202)}) {
    app.Services().Override(kEndpoint, reply);
    Launch(app);
    EXPECT_EQ(Preferences::GetString("attribution-token"), "secret");
  }
  EXPECT_THAT(app.LogLines(), testing::Contains(testing::EndsWith("token send FAILED")).Times(3));

  app.Services().ClearOverrides();
  Launch(app);
  Launch(app);
  const auto requests = app.Services().Requests(kEndpoint);
  // Four posts met the overrides, and the first launch after them made the fifth. The last launch
  // finds no token and posts nothing.
  ASSERT_EQ(requests.size(), 5);
  EXPECT_EQ(
      requests[4].body,
      R"({"attributionToken":"secret","vendorID":"no_vendor","bundleID":"com.kelvora.trekko"})");
  EXPECT_FALSE(Preferences::HasKey("attribution-token"));
  EXPECT_TRUE(app.Logged("token has been sent already"));
  EXPECT_FALSE(app.Logged("secret"));
}

TEST(AdAttribution, ALongAnswerIsQuotedOnlyInPart) {
  TestApp app;
  Preferences::SetString("attribution-token", "secret");
  for (const int status : {200, 500}) {
    app.Services().Override(kEndpoint, Reply::Text(std::string(200'000, 'a'), status));
    Launch(app);
  }
  // An answer of 200,000 characters must not reach the log whole.
  EXPECT_LT(app.LongestLogLine(), 2 * Log::kExcerptBytes);
}

}  // namespace
