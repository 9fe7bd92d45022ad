/*
 * Feeds lists of 500 entries to the two parsers of remote content and checks that each list is cut
 * to its own limit and that the log tells how long it was. The input is built as Json and turned
 * to text, so it takes the same way through Parse as a real answer.
 */
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "parents/catalogue/ShelfItemInfo.h"
#include "parents/remote/ForParentsData.h"
#include "support/TestApp.h"

namespace {

using Kelvora::MoreApps::ContentJson;
using KelvoraUtils::KXToolkitAppIntegration::ForParents::ForParentsData;

// Has to exceed the largest limit tested here, 300 countries, and to match the 500 written out in
// the expected log text.
constexpr int kHuge = 500;

Json Many(const std::function<Json(int)>& item) {
  Json list = Json::Array();
  for (int index = 0; index < kHuge; ++index) {
    list.Add(item(index));
  }
  return list;
}

Json Picture(int index) {
  return Json::Object({{"md5", "1"}, {"path", fmt::format("pictures/{}.png", index)}});
}

// Each entry of these lists leads to objects on a page and to pictures to download.
TEST(RemoteLists, AHugeListIsCutShortWithAWarning) {
  const TestApp app;
  // Nine attachments are one more than the eight that are kept, so the nested list is cut as well
  // as the outer one.
  const Json promo = Json::Object(
      {{"title", "App"},
       {"attachments", Json::Array({Picture(1), Picture(2), Picture(3), Picture(4), Picture(5),
                                    Picture(6), Picture(7), Picture(8), Picture(9)})}});
  const Json faq = Json::Object({{"question", "Q"}, {"answer", "A"}});
  const ForParentsData page =
      ForParentsData::Parse(Json::Object({{"cross-promotion", Many([&](int) { return promo; })},
                                          {"faq", Many([&](int) { return faq; })},
                                          {"homepage", Picture(0)}})
                                .ToText());
  EXPECT_EQ(page.ProductsData->size(), 32);
  EXPECT_EQ(page.FaqData->size(), 64);
  // One homepage picture and eight for each of the 32 promotions kept make 257. The promotions
  // share their paths, so repeated pictures are counted each time.
  EXPECT_EQ(page.Pictures().size(), 1 + 32 * 8);

  const Json entry =
      Json::Object({{"bundleId", "a"}, {"countries", Many([](int) { return "DE"; })}});
  const ContentJson shelf =
      ContentJson::Parse(Json::Object({{"apps", Many([&](int) { return entry; })}}).ToText());
  EXPECT_EQ(shelf.apps.size(), 64);
  EXPECT_EQ(shelf.apps.front()->countries.size(), 300);

  EXPECT_TRUE(app.Logged(R"(Dropped 1 of the 9 entries of "attachments")"));
  for (const char* list : {"cross-promotion", "faq", "apps", "countries"}) {
    // Matches just the end of the message, as the number dropped differs: 500 - 32 = 468
    // promotions, but 500 - 300 = 200 countries.
    EXPECT_TRUE(app.Logged(fmt::format(R"(of the 500 entries of "{}")", list))) << list;
  }
}

}  // namespace
