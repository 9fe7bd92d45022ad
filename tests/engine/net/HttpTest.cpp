/*
 * Checks the whole way of a request: sending, waiting over frames, sorting the outcome into a
 * result class, and turning the body into a picture or a file. The TestServices object answers by
 * path and records what reached it, whatever host the address named. Failures come back as a
 * response with a result and an error text; only a cancelled request throws. Frames have to be run
 * for a reply to arrive, which Fetch does through Await.
 */
#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/Texture.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

namespace {

using servers::Reply;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr const char* kUrl = "https://api.kelvora.example/thing";

class HttpTest : public testing::Test {
 protected:
  // Runs frames until the reply is there. Tests that look at the time in between call Http::Send
  // themselves.
  HttpResponse Fetch(HttpRequest request) { return app.Await(Http::Send(std::move(request))); }

  // Has to stand before server, which is bound to the services of this app while the members are
  // built.
  TestApp app;
  TestServices& server = app.Services();
};

TEST_F(HttpTest, PostsReachTheServicesOriginAndTakeOneFrame) {
  server.Override("/thing", Reply::Text("thanks"));
  HttpRequest request = HttpRequest::PostJson(std::string(kUrl) + "?a=1", "{\"é\":1}");
  request.headers.push_back({"x-date", "17"});
  // Sent as a copy, since the body is compared with what the server saw further down.
  const auto reply = Http::Send(request);
  EXPECT_FALSE(reply.IsDone());
  app.Step();
  ASSERT_TRUE(reply.IsDone());
  EXPECT_THAT(reply.Result(), FieldsAre(HttpResult::Success, 200, "thanks", ""));

  // The length is given because the data has a zero byte in it, at which a plain literal would
  // end.
  const std::string bytes("\x89PNG\0\r\n", 7);
  Fetch(HttpRequest::PostForm(kUrl, {{"file", "shot.png", "image/png", bytes}}));
  // The path alone selects the requests, so the first one is found in spite of its query.
  const auto seen = server.Requests("/thing");
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].body, request.body);
  EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
  // Header names match without regard to case: x-date went out, X-Date finds it.
  EXPECT_EQ(seen[0].Header("X-Date"), "17");
  EXPECT_THAT(seen[1].files, ElementsAre(FieldsAre("file", "shot.png", "image/png", bytes)));
}

TEST_F(HttpTest, SortsFailuresIntoTheirClasses) {
  const std::vector<std::pair<Reply, HttpResult>> cases = {
      {Reply::NotFound(), HttpResult::ProtocolError},
      {Reply::Broken(), HttpResult::ConnectionError},
      {Reply::Endless(), HttpResult::DataProcessingError},
      {Reply::Text(std::string(2000, 'x')), HttpResult::DataProcessingError},
      {Reply::Redirect("file:///etc/passwd"), HttpResult::ConnectionError},
      {Reply::Redirect("/thing"), HttpResult::ConnectionError},
  };
  for (const auto& [reply, expected] : cases) {
    server.Override("/thing", reply);
    HttpRequest request = HttpRequest::Get(kUrl);
    // The broken reply gets a larger limit, so that the lost connection is what ends it and not
    // the limit. For the others 1000 bytes is less than the 2000 sent, and an endless body must
    // pass it at some point.
    request.maxReplyBytes = reply.delivery == Reply::Delivery::Broken ? 100000 : 1000;
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.result, expected) << response.error;
    EXPECT_NE(response.error, "");
  }
}

TEST_F(HttpTest, ARedirectToAnotherHostStaysOnTheServicesOrigin) {
  // Only the path of the new address counts. The request for /moved goes to the test server and
  // not to the other host.
  server.Override("/thing", Reply::Redirect("http://elsewhere.invalid/moved"));
  server.Override("/moved", Reply::Text("here"));
  EXPECT_EQ(Fetch(HttpRequest::Get(kUrl)).body, "here");
}

TEST_F(HttpTest, RefusesOtherSchemesInjectedHeadersAndEverythingWhenOffline) {
  for (const char* url : {"file:///etc/passwd", "ftp://host/a", "/picture.png", "http://", ""}) {
    EXPECT_EQ(Fetch(HttpRequest::Get(url)).result, HttpResult::ConnectionError) << url;
  }
  HttpRequest injected = HttpRequest::Get(kUrl);
  // A line break inside a value would end this header and begin another, so the request is refused
  // before it is sent.
  injected.headers.push_back({"a", "1\r\nb: 2"});
  EXPECT_EQ(Fetch(injected).result, HttpResult::ConnectionError);

  // The device is described for the next launch, so the change shows only after the relaunch.
  app.NextDevice().offline = true;
  app.Relaunch();
  EXPECT_FALSE(App::Get<Network>().IsReachable());
  EXPECT_EQ(Fetch(HttpRequest::Get(kUrl)).result, HttpResult::ConnectionError);
  // This covers the whole test: neither the refused addresses nor the injected header nor the
  // offline request got through.
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, AnAppThatWasGivenNoNetworkContactsNobody) {
  // An empty Network knows no origin, so even the test server's own address is refused.
  App::Get<Network>() = {};
  EXPECT_EQ(Fetch(HttpRequest::Get(server.Origin())).result, HttpResult::ConnectionError);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, FramesGoOnWhileASlowRequestTimesOutIsCancelledOrArrives) {
  server.Override("/thing", Reply::Text("late"));
  // Replies are held back from here until Release, which leaves all three requests open.
  server.Hold("/thing");
  HttpRequest impatient = HttpRequest::Get(kUrl);
  impatient.timeout = 5;
  const CancellationSource source;
  const auto timed = Http::Send(impatient);
  const auto cancelled = Http::Send(HttpRequest::Get(kUrl), source.Token());
  const auto patient = Http::Send(HttpRequest::Get(kUrl));

  // The frames run for 4.9 and then 0.2 seconds, 5.1 in all, which puts the timeout of 5 between
  // the two checks.
  app.Advance(4.9F);
  EXPECT_FALSE(timed.IsDone());
  source.Cancel();
  app.Advance(0.2F);
  EXPECT_EQ(timed.Result().result, HttpResult::ConnectionError);
  // Cancelling is not a failed response: asking for the result throws.
  EXPECT_THROW(cancelled.Result(), Cancelled);
  EXPECT_FALSE(patient.IsDone());

  server.Release();
  EXPECT_EQ(app.Await(patient).body, "late");

  server.Hold("/thing");
  Http::Send(HttpRequest::Get(kUrl));
  app.Step();
  app.Relaunch();  // Quitting does not wait for it.
}

TEST_F(HttpTest, DecodesPicturesAndReportsWhatIsNone) {
  server.Override("/thing", Reply::Bytes(EncodePng(Bitmap(3, 2)), "image/png"));
  EXPECT_EQ(app.Await(Http::GetPicture(kUrl)).picture->Size(), Vec2(3, 2));

  server.Override("/thing", Reply::Text("<html>"));
  // The request itself succeeded, so the fault lies in the data: the result says so and the
  // picture stays null.
  const PictureResponse response = app.Await(Http::GetPicture(kUrl));
  EXPECT_EQ(response.result, HttpResult::DataProcessingError);
  EXPECT_FALSE(response.picture);
}

TEST_F(HttpTest, AFailedDownloadKeepsTheOldFile) {
  const auto file = AppFolders::PersistentData() / "shelf" / "data.json";
  server.Override("/thing", Reply::Text("good"));
  float progress = 0;
  HttpRequest request = HttpRequest::Get(kUrl);
  // The request is used again for the failing downloads, so progress has to live as long as they
  // do.
  request.onProgress = [&progress](float share) { progress = share; };
  EXPECT_TRUE(app.Await(Http::Download(request, file)).Succeeded());
  EXPECT_EQ(progress, 1);

  for (const Reply& bad : {Reply::NotFound(), Reply::Broken()}) {
    server.Override("/thing", bad);
    EXPECT_FALSE(app.Await(Http::Download(request, file)).Succeeded());
    // A download that fails, even halfway through, must leave the finished file from before in
    // place.
    EXPECT_EQ(Files::Read(file), "good");
  }
}

}  // namespace
