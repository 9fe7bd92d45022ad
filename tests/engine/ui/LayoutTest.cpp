/*
 * Checks where layout groups put their children and how fitters size themselves to them. A test
 * shows a tree, changes it, lets a frame or an explicit update lay it out again, and compares
 * rounded boxes.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"

namespace {

using LayoutTest = UiTest;
using Box4 = std::array<int, 4>;

/// Like a text: the narrower it is, the taller.
class Wrapping : public Component, public ILayoutElement {
 public:
  LayoutSize Measure(Axis axis) override {
    ++timesMeasured;
    const float width = RectTransform::Of(Owner()).Width();
    // The height depends on a width that must be set already, so widths have to be settled before
    // heights are measured.
    return {.preferred = axis == Axis::Horizontal ? 4000 : 40000 / width};
  }

  int timesMeasured = 0;
};

TEST_F(LayoutTest, ARowGivesMinimumThenPreferredThenFlexibleRoom) {
  Show(R"(Row: {Rect: {anchor: bottom-left, pivot: bottom-left, size: [1000, 100]},
      HorizontalLayout: {padding: 10, spacing: 20, controlWidth: true, align: left},
      children: {A: {Rect: {height: 40}, LayoutElement: {minWidth: 100, width: 300}},
                 B: {Rect: {height: 40}, LayoutElement: {width: 200, flexibleWidth: 1}}}})");
  // Padding and spacing leave 960 of 1000. The preferred 300 and 200 fit, and the spare 460 goes
  // to B, the one with a flexible width.
  EXPECT_EQ(Box("Row/A"), (Box4{10, 30, 300, 40}));
  EXPECT_EQ(Box("Row/B"), (Box4{330, 30, 660, 40}));

  RectOf("Row").SetWidth(340);
  app.Step();
  // Now 300 is left: A takes its minimum of 100, and the other 200 is split by what each still
  // lacks, 200 apiece, so 100 each.
  EXPECT_EQ(Box("Row/A"), (Box4{10, 30, 200, 40}));
  EXPECT_EQ(Box("Row/B"), (Box4{230, 30, 100, 40}));
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenComingGoingAndGrowing) {
  Show(R"(List: {Rect: {anchor: top-left, pivot: top-left}, VerticalLayout: {},
      SizeFitter: {height: true}, children: {A: {Rect: {}}, B: {Rect: {}}, C: {LayoutElement: {}}}})");
  const auto expectAfter = [&](const std::function<void()>& change, float height, int bottomOfC) {
    change();
    app.Step();
    EXPECT_EQ(RectOf("List").Height(), height);
    EXPECT_EQ(Box("List/C")[1], bottomOfC);
  };
  // The changes add up from line to line. Here B and C remain, 100 high each, below the top at
  // 1080.
  expectAfter([&] { At("List/A").SetActive(false); }, 200, 880);
  expectAfter([&] { RectOf("List/B").SetHeight(300); }, 400, 680);
  expectAfter([&] { At("List/C").SetSiblingIndex(0); }, 400, 980);
  expectAfter([&] { At("List/B").DestroyNow(); }, 100, 980);
  // An ignored child no longer counts towards the height and stays where it was.
  expectAfter([&] { Get<LayoutElement>("List/C").SetIgnoreLayout(true); }, 0, 980);
}

TEST_F(LayoutTest, HeightsFollowWidthsThroughNestedGroupsAndThenNothingIsMeasured) {
  Show(R"(Page: {Rect: {width: 440}, SizeFitter: {height: true},
      VerticalLayout: {controlWidth: true, controlHeight: true},
      children: {Card: {VerticalLayout: {padding: 20, controlWidth: true, controlHeight: true},
                        children: {Words: {Rect: {}}}}}})");
  const Ref<Wrapping> words = At("Page/Card/Words").Add<Wrapping>();
  Layout::MarkDirty(words->Owner());
  Layout::UpdateAll();
  // The card leaves 440 - 40 = 400 for the words, which are then 100 high, plus 40 of padding.
  EXPECT_EQ(RectOf("Page").Height(), 140);

  words->timesMeasured = 0;
  RectOf("Page").SetAnchoredY(300);
  app.Step(3);
  EXPECT_EQ(words->timesMeasured, 0);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
  Show(
      R"yaml(Grid: {Rect: {anchor: top-left, pivot: top-left, width: 330}, SizeFitter: {height: true},
      GridLayout: {cell: [100, 50], spacing: 10, align: top},
      children: {"Cell$(n)": {each: 5, Rect: {}}}})yaml");
  // Three columns take 320 of 330, so the block starts at 5 and the second column at 115.
  EXPECT_EQ(Box("Grid/Cell5"), (Box4{115, 970, 100, 50}));
  EXPECT_EQ(RectOf("Grid").Height(), 110);
}

}  // namespace
