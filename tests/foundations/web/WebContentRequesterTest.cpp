/*
 * Sends text and picture requests to test servers and compares the events raised with the errors
 * logged. The fixture subscribes to success and failure and gathers both in one list, so their
 * order can be checked too. Requests are answered while the app steps, which lets a test destroy
 * the requester or unsubscribe after sending. Until Services is called there is no network.
 */
#include "engine/graphics/PictureFormats.h"
#include "engine/net/Network.h"
#include "foundations/preferences/AppStorage.h"
#include "foundations/web/InternetManager.h"
#include "foundations/web/WebContentRequester.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

namespace {

using CoreUtils::InternetManager;
using servers::Reply;
using testing::ElementsAre;
using testing::StartsWith;

class WebContentRequesterTest : public testing::Test {
 protected:
  WebContentRequesterTest() {
    // App::Current() owns both subscriptions, and the same owner is passed later to unsubscribe.
    requester->SubscribeOnSuccess(App::Current(), [this](auto text) { events.push_back(text); });
    requester->SubscribeOnFail(App::Current(), [this] { events.emplace_back("failed"); });
  }

  TestApp app;
  Ref<GameObject> object = app.Spawn(R"(
    WebContentRequester: {_onTextureRequestSuccess: ["Picture:SetActive": true]}
    children: {Picture: {active: false}})");
  Ref<WebContentRequester> requester = object->Find<WebContentRequester>();
  std::vector<std::string> events;
};

TEST_F(WebContentRequesterTest, RaisesOneEventForEachTextRequestEvenAfterItsEnd) {
  requester->SendRequest("https://cdn.kelvora.example/a/meta.json");
  app.Step();
  // With no server to reach, the message says "Error"; the one further down says "HTTP Error"
  // because a server did answer. Taking the errors also empties the list.
  EXPECT_THAT(app.TakeErrors(), ElementsAre(StartsWith("meta.json: Error: ")));

  app.Services().Override("/echo", [](const auto& request) { return Reply::Text(request.body); });
  requester->SendRequest("https://cdn.kelvora.example/a/missing.json");
  requester->SendPostRequest("https://api.kelvora.example/echo", "[1]");
  requester->SendRequest("https://api.kelvora.example/echo");
  // The requester is destroyed with three requests under way, and all three must still raise their
  // event. The echoed GET has no body, hence the empty string at the end.
  object->DestroyNow();
  app.Step();
  EXPECT_THAT(app.TakeErrors(), ElementsAre(StartsWith("missing.json: HTTP Error: ")));
  EXPECT_THAT(events, ElementsAre("failed", "failed", "[1]", ""));
}

TEST_F(WebContentRequesterTest, FetchesPicturesFromTheContentDomainAndOnlyLogsFailures) {
  app.Services().Override("/root/a.png", Reply::Bytes(EncodePng(Bitmap(2, 2)), "image/png"));
  requester->DownloadImage("a.png");
  app.Step(3);
  // The servers are up but no content domain has been set, so the picture fails with one logged
  // error. Its failure must not raise the event for text requests.
  EXPECT_EQ(app.TakeErrors().size(), 1);
  EXPECT_FALSE(object->Child(0).IsActive());

  // The picture's name is appended to the domain, which leads to /root/a.png.
  AppStorage::SetDomain("https://cdn.kelvora.example/root");
  requester->DownloadImage("a.png");
  app.Step(3);
  EXPECT_TRUE(object->Child(0).IsActive());
  EXPECT_TRUE(events.empty());
}

TEST(InternetManager, TellsTheKindOfNetwork) {
  TestApp app;
  // Starting the test services is what brings up a network, and it counts as WiFi until the
  // reachability is forced.
  EXPECT_FALSE(InternetManager::IsInternetWorking());
  app.Services();
  EXPECT_EQ(InternetManager::NetworkType(), InternetManager::NetworkTypes::WiFi);
  App::Get<Network>().forcedReachability = Reachability::ViaCarrierData;
  EXPECT_EQ(InternetManager::NetworkType(), InternetManager::NetworkTypes::Mobile);
  EXPECT_TRUE(InternetManager::IsInternetWorking());
}

TEST_F(WebContentRequesterTest, AListenerThatHasLeftHearsNothing) {
  app.Services().Override("/there", Reply::Text("yes"));
  requester->SendRequest("https://api.kelvora.example/there");
  requester->SendPostRequest("https://api.kelvora.example/missing", "{}");
  // Both requests are already sent. Their replies are still logged, but nobody is left to hear
  // them.
  requester->UnsubscribeOnSuccess(App::Current());
  requester->UnsubscribeOnFail(App::Current());
  app.Step(2);
  EXPECT_TRUE(app.Logged("GET response: yes"));
  EXPECT_EQ(app.TakeErrors().size(), 1);
  EXPECT_TRUE(events.empty());
}

TEST_F(WebContentRequesterTest, LogsTheHeadOfALongReplyAndHowMuchItLeavesOut) {
  // One single byte puts each two-byte "é" at an odd offset. A cut after 1000 bytes would split a
  // character, so the head ends at 999. The document grows to 3,000,001 bytes, which leaves
  // 2,999,002 to report.
  std::string document = "x";
  while (document.size() < 3'000'000) {
    document += "é";
  }
  app.Services().Override("/document", Reply::Text(document));
  requester->SendRequest("https://content.kelvora.example/document");
  requester->SendPostRequest("https://api.kelvora.example/document", "{}");
  app.Step(2);

  // The shortening is for the log alone; subscribers get the whole text.
  EXPECT_THAT(events, ElementsAre(document, document));
  const std::string head = document.substr(0, 999);
  const std::string rest = fmt::format("… ({} more bytes)", document.size() - head.size());
  EXPECT_TRUE(app.Logged("GET response: " + head + rest));
  EXPECT_TRUE(app.Logged("POST response: " + head + rest));
}

}  // namespace
