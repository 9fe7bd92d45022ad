/*
 * Clicks ids, addresses and links inside texts, then compares the list of opened addresses that
 * the desktop platform keeps. The target store decides which address an id leads to and which
 * domain a text shows, so tests override it before they click or spawn the text. After an opening,
 * further clicks are refused for about a second, and the tests either wait that out or rely on it.
 */
#include <gmock/gmock.h>

#include "engine/audio/Playback.h"
#include "engine/text/Text.h"
#include "foundations/target/Context.h"
#include "parents/links/LinkOpenerOld.h"
#include "parents/links/LinkOpenerText.h"
#include "platform/desktop/DesktopAlerts.h"
#include "platform/desktop/DesktopLinks.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LinkOpenerTest : public testing::Test {
 protected:
  // The list grows through the whole test, so a test that opens several links looks at the last
  // entry or the size.
  static const std::vector<std::string>& Opened() {
    return App::Get<platform::DesktopLinks>().Opened();
  }

  // Puts the text and the given opener component on one object, so that the opener works on that
  // text. The doubled braces are fmt's escape for single ones, and the single quotes around the
  // words let a link tag keep its double quotes. The step lets the components start before a test
  // touches the text.
  Ref<Text> SpawnText(const std::string& opener,
                      const std::string& words = R"(<link="privacy">kelvora.example.net</link>)") {
    const Ref<GameObject> screen = app.Spawn(fmt::format(R"(
      EventSystem: {{}}
      Canvas: {{}}
      children:
        Words:
          Rect: {{size: [900, 100]}}
          Text: '{}'
          {})",
                                                         words, opener));
    app.Step();
    return screen->FindInChildren<Text>();
  }

  // Must be declared before the opener, because members are initialised in this order and the
  // opener is spawned by the app.
  TestApp app;
  Ref<LinkOpener> opener = app.Spawn(R"(
    LinkOpener:
      _linkDictionaries:
        - {LinkId: shop, GoogleLink: "https://g.example/", AmazonLink: "https://a.example/"})")
                               ->Find<LinkOpener>();
};

TEST_F(LinkOpenerTest, IdsLeadToTheAddressesOfTheBuildsStore) {
  struct Case {
    Store store;
    std::string id;
    std::string url;
  };
  const Case cases[] = {
      {Store::STORE_GOOGLE_PLAY, "terms", "https://kelvora.example.net/terms-of-use"},
      {Store::STORE_AMAZON, "privacy", "https://kelvora.example.com/privacy-policy/"},
      {Store::STORE_GOOGLE_PLAY, "kelvora", "https://kelvora.example.net"},
      {Store::STORE_GOOGLE_PLAY, "contact_us",
       "mailto:support@kelvora.example.net?subject=Trekko%20build%20100%20Feedback"},
      {Store::STORE_GOOGLE_PLAY, "shop", "https://g.example/"},
      {Store::STORE_AMAZON, "shop", "https://a.example/"}};
  std::string announced;
  LinkOpener::OnLinkClicked->Subscribe(
      opener, [&](const std::string& id, const std::string& url) { announced = id + " " + url; });
  for (const auto& [store, id, url] : cases) {
    Context::OverrideTargetStore(store);
    opener->OnButtonClick(id);
    // Outlasts the one-second lock, without which the next case's click would be refused.
    app.Advance(1.1F);
    ASSERT_THAT(Opened(), Not(IsEmpty()));
    EXPECT_EQ(Opened().back(), url);
    EXPECT_EQ(announced, id + " " + url);
  }
}

TEST_F(LinkOpenerTest, OpensOnceASecondAndNeverStaysLocked) {
  opener->AddLink("https://added.example/");
  // An unknown id opens nothing and does not take the lock, since the click right after it goes
  // through. That one does lock, so the shop half a second later is refused.
  opener->OnButtonClick("unlisted");
  opener->OnButtonClick("https://added.example/");
  app.Advance(0.5F);
  opener->OnButtonClick("shop");
  EXPECT_THAT(Opened(), ElementsAre("https://added.example/"));

  // Switching the object off and on must release the lock early. The shop then opens at once, as
  // the second address.
  opener->Owner().SetActive(false);
  opener->Owner().SetActive(true);
  opener->OnButtonClick("shop");
  EXPECT_EQ(Opened().size(), 2);
}

TEST_F(LinkOpenerTest, RatingWithoutACatalogueShowsTheAlert) {
  opener->OnButtonClick("rate_us");
  ASSERT_EQ(App::Get<platform::DesktopAlerts>().Open().size(), 1);
  EXPECT_EQ(App::Get<platform::DesktopAlerts>().Open().front().title, "No internet connection.");
  EXPECT_THAT(Opened(), IsEmpty());
}

TEST_F(LinkOpenerTest, OnlyAnAppStorePageOnItsOwnPlatformLeadsToTheReviewForm) {
  const std::string page = "https://apps.apple.com/app/id1";
  // The page is returned unchanged while the target store is not Apple's. With Apple as the store
  // it gains the review query, but an address from elsewhere still stays as it is.
  EXPECT_EQ(LinkOpener::GetAppStoreReviewUrl(page), page);
  Context::OverrideTargetStore(Store::STORE_APPLE);
  EXPECT_EQ(LinkOpener::GetAppStoreReviewUrl(page), page + "?action=write-review");
  EXPECT_EQ(LinkOpener::GetAppStoreReviewUrl("https://g.example/"), "https://g.example/");
}

TEST_F(LinkOpenerTest, ALinkInATextDimsWhilePressedAndOpensOnRelease) {
  Context::OverrideTargetStore(Store::STORE_AMAZON);
  const Ref<Text> text = SpawnText("LinkOpenerText: {}");
  app.Press(text);
  // While pressed, the alpha tag stands directly after the link's opening tag. The visible domain
  // has already changed from .net to .com for Amazon.
  EXPECT_THAT(text->GetText(), HasSubstr("><alpha=#BB>kelvora.example.com"));
  app.Release();
  EXPECT_THAT(text->GetText(), Not(HasSubstr("alpha")));
  EXPECT_THAT(Opened(), ElementsAre("https://kelvora.example.com/privacy-policy/"));
}

TEST_F(LinkOpenerTest, OnAmazonAnAddressThatTheTextRegisteredStillOpens) {
  Context::OverrideTargetStore(Store::STORE_AMAZON);
  const std::string address = "https://kelvora.example.net/about";
  const Ref<Text> text =
      SpawnText("LinkOpenerText: {}", "<link=\"" + address + "\">kelvora.example.net</link>");
  text->Owner().Find<LinkOpenerText>()->AddLink(address);
  // Only the visible words change to .com. The link keeps the registered .net address, and that is
  // what opens.
  EXPECT_EQ(text->GetText(), "<link=\"" + address + "\">kelvora.example.com</link>");
  app.Tap(text);
  EXPECT_THAT(Opened(), ElementsAre(address));
}

TEST_F(LinkOpenerTest, TheOldOpenerClicksOnEveryPressButOpensOnce) {
  const auto text = SpawnText("LinkOpenerOld: {_commonAudioClips: foundations/kit/common-clips}");
  app.Tap(text);
  app.Tap(text);
  // Both taps come without any time between them: each one plays the click, but the second falls
  // within the lock and opens nothing.
  EXPECT_EQ(Playback::TimesPlayed("sounds/interface/click"), 2);
  EXPECT_THAT(Opened(), ElementsAre("https://kelvora.example.net/privacy-policy/"));
}

}  // namespace
