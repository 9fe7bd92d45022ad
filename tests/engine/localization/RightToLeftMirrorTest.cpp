#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

/// A row of a half-filled picture, an arrow and a linked word, 400 wide in the middle of the
/// screen.
class RightToLeftMirrorTest : public UiTest {
 protected:
  RightToLeftMirrorTest() {
    Show(R"(Row: {Rect: {size: [400, 100]}, RightToLeftMirror: {}, HorizontalLayout: {},
        children: {
          Icon: {Rect: {size: 100}, Image: {fill: 0.5}},
          Arrow: {Rect: {size: 100}, Image: {fill: 0.5, mirrorsWithLayout: true}},
          Label: {Rect: {size: [200, 100]}, Text: {text: '<link="a">Go</link>', alignment: left}}}})");
  }

  /// Left and right edges of what each image draws, in screen pixels.
  std::vector<std::pair<int, int>> DrawnImages() {
    DrawList list;
    Stage::Compose(list);
    std::vector<std::pair<int, int>> spans;
    constexpr size_t kQuad = 4;
    for (size_t first = 0; first + kQuad <= 2 * kQuad; first += kQuad) {
      Rect area{list.Vertices()[first].position, list.Vertices()[first].position};
      for (size_t i = first; i < first + kQuad; ++i) {
        area = area.Including(list.Vertices()[i].position);
      }
      spans.emplace_back(RoundToInt(area.min.x), RoundToInt(area.max.x));
    }
    return spans;
  }

  bool LinkNear(float x) { return Get<Text>("Row/Label").LinkAt({x, 540}).has_value(); }

  void Speak(std::string_view code) {
    Localization::SetCurrentLanguageCode(code);
    app.Step();
  }
};

TEST_F(RightToLeftMirrorTest, InArabicTheRowStartsAtTheRightAndKeepsItsPicturesAndWordsReadable) {
  using Spans = std::vector<std::pair<int, int>>;
  EXPECT_EQ(Box("Row/Icon"), (std::array{760, 490, 100, 100}));
  EXPECT_EQ(DrawnImages(), (Spans{{760, 810}, {860, 910}}));
  EXPECT_TRUE(LinkNear(965));

  Speak("ar");
  EXPECT_EQ(Box("Row/Icon"), (std::array{1060, 490, 100, 100}));
  EXPECT_EQ(Box("Row/Label"), (std::array{760, 490, 200, 100}));
  // The picture fills from its left as before; the arrow turns to point the other way.
  EXPECT_EQ(DrawnImages(), (Spans{{1060, 1110}, {1010, 1060}}));
  // The word keeps to the left of its rectangle, and a finger finds its link there.
  EXPECT_TRUE(LinkNear(765));
  EXPECT_FALSE(LinkNear(955));

  Speak("he");
  EXPECT_EQ(Box("Row/Icon"), (std::array{1060, 490, 100, 100}));
  Speak("de");
  EXPECT_EQ(Box("Row/Icon"), (std::array{760, 490, 100, 100}));
  EXPECT_EQ(DrawnImages(), (Spans{{760, 810}, {860, 910}}));
}

TEST_F(RightToLeftMirrorTest, AMirrorOffTheMiddleIsAContentError) {
  EXPECT_ANY_THROW(app.Spawn("{Rect: {pivot: left}, RightToLeftMirror: {}}"));
}

}  // namespace
}  // namespace engine
