/*
 * Shows small canvases written as text, composes the stage into a draw list and checks the batches
 * and vertices that come out, or compares rectangles with sprite sizes. Each look at the drawing
 * composes into the same list again, so a reference taken earlier sees the later drawing.
 */
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/widgets/Image.h"

namespace {

class CanvasTest : public UiTest {
 protected:
  const DrawList& Drawn() {
    Stage::Compose(_list);
    return _list;
  }

  Rect DrawnArea() {
    // Braces evaluate left to right, so the list is composed before _list is read; at(0) throws if
    // nothing was drawn.
    Rect area{Drawn().Vertices().at(0).position, _list.Vertices().at(0).position};
    for (const DrawList::ScreenVertex& vertex : _list.Vertices()) {
      area = area.Including(vertex.position);
    }
    return area;
  }

 private:
  DrawList _list;
};

TEST_F(CanvasTest, AnInnerCanvasSortsItselfButStaysFadedAndMasked) {
  Show(R"(Group: {Rect: {size: 60}, CanvasGroup: {alpha: 0.5}, Mask: {}, children: {
        Front: {Image: {}, Canvas: {overrideSorting: true, sortingOrder: 1}}}},
      Behind: {Image: {}})");
  const DrawList& list = Drawn();
  ASSERT_EQ(list.Batches().size(), 2);
  EXPECT_EQ(list.Batches()[0].clip.Width(), 1920);
  EXPECT_EQ(list.Batches()[1].clip, Rect::Around({960, 540}, {60, 60}));
  EXPECT_NEAR(list.Vertices().back().color.a, 128, 1);
}

TEST_F(CanvasTest, AnImageTakesTheSidesThatItWasNotGivenFromItsSprite) {
  Show(R"(Whole: {Image: "foundations/kit/buttons#back"},
      Small: {Image: "foundations/kit/buttons#back", Rect: {width: 33}})");
  const Vec2 size = Get<Image>("Whole").GetSprite()->Size();
  EXPECT_EQ(RectOf("Whole").Size(), size);
  EXPECT_FLOAT_EQ(RectOf("Small").Height(), 33 * size.y / size.x);

  Get<Image>("Small").SetNativeSize();
  EXPECT_EQ(RectOf("Small").Size(), size);
}

TEST_F(CanvasTest, APartlyFilledImageGrowsFromItsEdge) {
  Show("It: {Image: {fill: 0.25, fillFrom: top}}");
  // The 100 by 100 image centred on 540 reaches up to 590, and its top quarter starts at 565.
  EXPECT_EQ(DrawnArea(), (Rect{{910, 565}, {1010, 590}}));
  Get<Image>("It").SetFillAmount(0);
  EXPECT_TRUE(Drawn().Vertices().empty());
}

}  // namespace
