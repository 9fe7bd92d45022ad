#include <thread>

#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "platform/Alerts.h"
#include "platform/AttributionClient.h"
#include "platform/Culture.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinks.h"
#include "support/TestApp.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Follows the Java calls by name and returns the task, not the id, so callers can watch it finish
// or fail before they ask for a result.
AndroidValue RequestAppSetId() {
  auto& bridge = App::Get<AndroidBridge>();
  const AndroidValue context = bridge.CurrentActivity().Call("getApplicationContext");
  return bridge.Class("com.google.android.gms.appset.AppSet")
      .Call("getClient", {context})
      .Call("getAppSetIdInfo");
}

TEST(DesktopDevice, OpensOnlyLinksOfTheAllowedSchemes) {
  const TestApp app;
  // The scheme is matched without regard to case, but the link is passed on as written.
  const std::vector<std::string> allowed = {"HTTPS://kelvora.example.net", "mailto:a@b.example",
                                            "market://details?id=a", "amzn://apps/android?p=a"};
  for (const std::string& url : allowed) {
    App::Get<Links>().Open(url);
  }
  // Besides other schemes, these cover text with no scheme, an empty link, a leading space and a
  // line break inside an otherwise allowed link.
  for (const char* url :
       {"file:///etc/passwd", "javascript:x", "--help", "", " http://a", "http://a\nb"}) {
    App::Get<Links>().Open(url);
  }
  EXPECT_EQ(App::Get<DesktopLinks>().Opened(), allowed);
}

TEST(DesktopDevice, TheHandlerGetsALinkAsOneUntouchedArgument) {
  const TestApp app;
  const auto handler = AppFolders::TemporaryCache() / "handler";
  const std::string result = handler.string() + ".out";
  // Prints a bar after each argument, so a link split in two would show an extra bar. The output
  // is written under another name and then moved, so the waiting loop can't read half of it.
  Files::Write(handler, "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.new\" && mv \"$0.new\" \"$0.out\"\n");
  std::filesystem::permissions(handler, std::filesystem::perms::owner_all);

  // A shell would expand or split this text at the $( ), the quotes, the semicolon and the
  // ampersand. It has to arrive unchanged.
  const std::string url = "https://a.example/$(id); echo 'b' &c";
  DesktopLinks(handler).Open(url);
  // The handler is a separate process, so its result is awaited for at least 2000 * 5ms = 10
  // seconds before the test gives up.
  for (int tries = 0; tries < 2000 && !Files::Exists(result); ++tries) {
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(Files::Read(result), url + "|");
}

TEST(DesktopDevice, AlertsCoverTheScreenOneAtATimeUntilTapped) {
  TestApp app;
  app.Spawn("EventSystem: {}");
  const Ref<GameObject> game =
      app.Spawn("{Canvas: {}, children: {Play: {Rect: stretch, Image: {}, Button: {}}}}");
  std::string pressed;
  App::Get<Alerts>().Show(
      {"Enjoying Trekko?",
       "Please rate it.",
       {{"Rate Now", [&] { pressed += "now"; }}, {"No, thanks", [&] { pressed += "later"; }}}});
  // Shown while the first alert is open, so it has to wait its turn. It has one button, with no
  // action.
  App::Get<Alerts>().Show({"No internet connection.", "Try again.", {{"OK"}}});
  app.Step();

  app.Tap("Buttons/Negative");
  EXPECT_EQ(pressed, "later");
  // The second alert has taken over and has no negative button. It still covers the game, so Play
  // can't be touched until it is closed too.
  EXPECT_FALSE(World::FindObject("Negative"));
  EXPECT_FALSE(app.CanTouch(game->Child(0)));
  app.Tap("Buttons/Positive");
  EXPECT_EQ(pressed, "later");
  EXPECT_TRUE(app.CanTouch(game->Child(0)));
}

TEST(DesktopDevice, AnInstallKeepsItsIds) {
  TestApp app;
  const auto ids = [] {
    return std::pair(RequestAppSetId().Call("getResult").Call("getId").AsText(),
                     App::Get<AttributionClient>().DeviceId());
  };
  const auto first = ids();
  EXPECT_THAT(first.first, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(first.first, first.second);
  app.Relaunch();
  // Both ids outlive the relaunch, and neither is derived by simply copying the other.
  EXPECT_EQ(ids(), first);
}

TEST(DesktopDevice, TheAppSetIdCanBeSlowAndFail) {
  TestApp app;
  // No id, a delay of one second and the message of the failure.
  App::Get<AndroidProfile>().appSetId = {std::nullopt, 1, "no services"};
  const AndroidValue task = RequestAppSetId();
  EXPECT_FALSE(task.Call("isComplete").AsBool());
  app.Advance(1.1F);
  // A failed task is complete as well, so completion alone doesn't mean that there is an id.
  EXPECT_TRUE(task.Call("isComplete").AsBool());
  EXPECT_FALSE(task.Call("isSuccessful").AsBool());
  EXPECT_EQ(task.Call("getException").Call("getMessage").AsText(), "no services");
}

TEST(DesktopDevice, ReadsDesktopLocaleNames) {
  // Each row holds the system's name, then the expected name, region and three-letter language.
  // The encoding is dropped, C becomes American English, a script such as Latn is kept, and a
  // language without a region leaves that empty.
  const std::vector<std::array<std::string, 4>> cases = {{"pt_BR.UTF-8", "pt-BR", "BR", "por"},
                                                         {"C.UTF-8", "en-US", "US", "eng"},
                                                         {"sr-Latn-RS", "sr-Latn-RS", "RS", "srp"},
                                                         {"fil", "fil", "", "fil"}};
  for (const auto& [system, name, region, threeLetters] : cases) {
    const Culture culture = Culture::FromSystemName(system);
    EXPECT_EQ(culture.Name(), name);
    EXPECT_EQ(culture.Region(), region);
    EXPECT_EQ(culture.ThreeLetterLanguage(), threeLetters);
  }
}

}  // namespace
}  // namespace platform
