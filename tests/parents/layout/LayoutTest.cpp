/*
 * Turns the screen through several shapes and measures what the parents area makes of them: the
 * bounds of texts, the menu's width, the number of grid columns and the order of blocks. Every
 * turn is followed by half a second of app time, so that measurements are taken once the layout
 * has settled. Pages are reached through the menu, which is hidden on upright screens and has to
 * be opened there first.
 */
#include "engine/core/Screen.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/RectTransform.h"
#include "parents/AreaTest.h"

namespace {

using testing::ElementsAre;

// The narrow phone is only 80 pixels narrower than the upright one, yet that takes the Promises
// grid from two columns down to one.
const ScreenShape kPhone{{2340, 1080}, 420};
const ScreenShape kUprightPhone{{1080, 2340}, 420};
const ScreenShape kNarrowPhone{{1000, 2600}, 420};
const ScreenShape kTablet{{2048, 1536}, 264};
const ScreenShape kUprightTablet{{1536, 2048}, 264};

class LayoutTest : public AreaTest {
 protected:
  void TurnTo(const ScreenShape& shape) {
    Screen::SetShape(shape);
    app.Advance(0.5F);
  }

  void Choose(const std::string& page) {
    // On an upright screen the menu is a closed drawer, so it is opened and given time to slide in
    // before GoTo uses it.
    if (!Part("Menu").IsActive()) {
      app.Tap("OpenMenu");
      app.Advance(0.5F);
    }
    GoTo(page);
  }

  // Returns the names in child order, which is the order the tests compare.
  static std::vector<std::string> BlocksOf(const char* column) {
    std::vector<std::string> names;
    for (const auto& block : World::FindObject("Columns")->FindChild(column)->Children()) {
      names.push_back(block->Name());
    }
    return names;
  }
};

TEST_F(LayoutTest, EveryPageStaysWithinItsViewHoweverTheScreenTurns) {
  OpenParentsArea(app);
  // The tablet comes first and last, so the layout is also checked after it has been through the
  // other shapes and back.
  for (const ScreenShape& shape : {kTablet, kUprightPhone, kPhone, kUprightTablet, kTablet}) {
    TurnTo(shape);
    for (const char* page : {"Our apps", "FAQ", "Downloads", "Settings", "Home"}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", page, shape.size.x, shape.size.y));
      Choose(page);
      GameObject& viewport = Part("Content/Viewport");
      const Rect view = RectTransform::Of(viewport).WorldRect();
      // The view may pass the screen's edge by one unit, but the texts get no such slack against
      // the view.
      EXPECT_LE(view.max.x, Screen::Size().x + 1);
      for (const Ref<Text>& text : viewport.FindAllInChildren<Text>()) {
        const Rect words = text->GetRect().WorldRect();
        EXPECT_TRUE(words.min.x >= view.min.x && words.max.x <= view.max.x) << text->GetText();
      }
    }
  }
}

TEST_F(LayoutTest, MenuAndGridFollowTheScreen) {
  struct Case {
    ScreenShape shape;
    float menuWidth;
    int columns;
  };
  const Case cases[] = {{kPhone, 391.4F, 3},
                        {kUprightPhone, 398.8F, 2},
                        {kNarrowPhone, 387.7F, 1},
                        {kUprightTablet, 378, 3},
                        {kTablet, 216, 3}};
  OpenParentsArea(app);
  for (const auto& [shape, menuWidth, columns] : cases) {
    TurnTo(shape);
    EXPECT_NEAR(RectTransform::Of(Part("Menu")).Width(), menuWidth, 0.1F);
    // The menu stays open only when the screen is wider than high: 2340 by 1080 shows it, 1000 by
    // 2600 hides it. Its width is measured even while it is hidden.
    EXPECT_EQ(Part("Menu").IsActive(), shape.size.x > shape.size.y);
    EXPECT_EQ(World::FindObject("Promises")->Find<GridLayout>()->Columns(), columns);
  }
}

TEST_F(LayoutTest, TheHighlightRunsToTheMenusEdgeButOnASidewaysTabletAndTheNamesStayInside) {
  OpenParentsArea(app);
  for (const ScreenShape& shape : {kPhone, kUprightPhone, kNarrowPhone, kUprightTablet, kTablet}) {
    SCOPED_TRACE(fmt::format("{}x{}", shape.size.x, shape.size.y));
    TurnTo(shape);
    Choose("FAQ");
    const Rect menu = RectTransform::Of(Part("Menu")).WorldRect();
    GameObject& item = *World::FindObject("Items")->FindChild("FAQ");
    const Rect highlight = RectTransform::Of(*item.FindChild("Pointer")).WorldRect();
    // Only the sideways tablet leaves a gap of more than one unit between highlight and menu edge;
    // elsewhere the two meet within one unit.
    if (shape.size == kTablet.size) {
      EXPECT_LT(highlight.max.x, menu.max.x - 1);
    } else {
      EXPECT_NEAR(highlight.max.x, menu.max.x, 1);
    }
    for (const Ref<Text>& name : Part("Menu").FindAllInChildren<Text>()) {
      EXPECT_LE(name->GetRect().WorldRect().max.x, menu.max.x + 1) << name->GetText();
    }
  }
}

TEST_F(LayoutTest, TheDrawerClosesOnItsShadeAndATurnInMidSlideKeepsTheMenu) {
  Screen::SetShape(kUprightPhone);
  OpenParentsArea(app);
  app.Tap("OpenMenu");
  app.Advance(0.5F);
  // At x 1000 of 1080 the tap lands beside the drawer, on the shade.
  app.Tap({1000, 500});
  app.Advance(0.5F);
  EXPECT_FALSE(Part("Menu").IsActive());

  app.Tap("OpenMenu");
  app.Advance(0.5F);
  app.Tap({1000, 500});
  // No time passes between the closing tap and the turn, so the drawer is still sliding out when
  // the screen becomes wide. The menu must then end up touchable, not merely active.
  TurnTo(kPhone);
  EXPECT_TRUE(TestApp::CanTouch(*World::FindObject("Items")->FindChild("FAQ")));
}

TEST_F(LayoutTest, TwoColumnsInterleaveIntoOneAndComeApartAgain) {
  OpenParentsArea(app);
  GoTo("Our apps");
  TurnTo(kUprightPhone);
  // Each picture comes before the text of the same number, whichever column it came from. Taking
  // blocks from left and right in turn would be wrong: the second row has TextBlock2 on the left
  // and ImageBlock2 on the right, yet the picture goes first.
  EXPECT_THAT(BlocksOf("Left"), ElementsAre("ImageBlock1", "TextBlock1", "ImageBlock2",
                                            "TextBlock2", "ImageBlock3", "TextBlock3"));
  TurnTo(kTablet);
  EXPECT_THAT(BlocksOf("Left"), ElementsAre("ImageBlock1", "TextBlock2", "ImageBlock3"));
  EXPECT_THAT(BlocksOf("Right"), ElementsAre("TextBlock1", "ImageBlock2", "TextBlock3"));
}

}  // namespace
