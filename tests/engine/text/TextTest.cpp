/*
 * Checks text from its characters to the pixels drawn: glyph choice, line breaks, shrinking,
 * right-to-left order, links, the glyph atlas and typing into a field. Most tests spawn a label
 * with Show, change its text or rectangle, and read the layout that UpdateMesh returns. Layouts
 * refer to characters by their index in the text, and the helpers use that index to find a quad or
 * the start of a line. Tests of the drawing itself go through Drawn, which collects vertices and
 * textures in a draw list.
 */
#include <algorithm>
#include <ranges>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "engine/text/fonts/Utf8.h"
#include "engine/ui/canvas/Canvas.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::Each;
using testing::Field;
using testing::Ne;

class TextTest : public testing::Test {
 protected:
  /// In a box of 400 by 200 around the origin.
  Ref<Text> Show(const std::string& fields) {
    // The fields are pasted between the braces of the Text component, so they must be written
    // inline and separated by commas. Each call spawns a canvas of its own.
    return app
        .Spawn("{Canvas: {}, children: {Label: {Rect: {size: [400, 200]}, Text: {" + fields +
               "}}}}")
        ->FindInChildren<Text>();
  }

  // Looks a quad up by the index of its character, which is not its place in the list, as spaces
  // have no quad. If none matches, the index equals the size and at() throws. The result refers
  // into the layout, which must outlive it.
  static const CharacterQuad& QuadOf(const TextLayout& layout, size_t character) {
    const auto found = std::ranges::find(layout.quads, character, &CharacterQuad::character);
    return layout.quads.at(found - layout.quads.begin());
  }

  static Vec2 CentreOf(const TextLayout& layout, size_t character) {
    const auto& corners = QuadOf(layout, character).vertices;
    // The midpoint of two opposite corners is the centre of the quad.
    return (corners[CharacterQuad::kBottomLeft] + corners[CharacterQuad::kTopRight]) / 2.0F;
  }

  static DrawList Drawn(Text& text, float scale, float alpha = 1) {
    DrawList list;
    list.Begin({4000, 4000}, Color::Black());
    // Puts the text's origin in the middle of the 4000 by 4000 target, so that scaled text stays
    // on it. At a scale of 1, one unit of the text is one pixel.
    list.SetView(Affine::From({2000, 2000, 0}, Quat(), Vec3(scale)));
    text.Draw(list, text.GetColor().WithAlpha(alpha));
    return list;
  }

  TestApp app;
};

TEST_F(TextTest, EveryScriptOfTheLanguagesHasGlyphs) {
  const Ref<Text> text = Show("");
  for (const std::string sample :
       {"Vyřešte łąś ğı ţș ėū ő", "Giải quyết vấn đề", "Вирішити їґ ђ", "Επίλυση",
        "حل المشكلة ﺔﻌﺑﺎ", "פתרו את", "समस्या हल करें", "แก้ไขปัญหา", "പ്രശ്നം", "解决问题，繼續",
        "して続行ケ", "문제를 푸세요"}) {
    text->SetText(sample);
    EXPECT_EQ(text->GetFont()->MissingCharacters(sample), "");
    // Glyph 0 is what a font shows for a character it lacks, so no quad may use it.
    EXPECT_THAT(text->UpdateMesh().quads, Each(Field(&CharacterQuad::glyph, Ne(0)))) << sample;
  }
  // A newline needs no glyph and is not reported as missing.
  EXPECT_EQ(text->GetFont()->MissingCharacters("a\U0010FFF0\n"), "\U0010FFF0");
}

TEST_F(TextTest, WrapsBetweenWordsAndInsideOnlyThoseThatAreTooLong) {
  const Ref<Text> text = Show("text: wheels wheels wheels, fontSize: 50, alignment: top-left");
  const TextLayout words = text->UpdateMesh();
  ASSERT_EQ(words.lines.size(), 2);
  // The words start at characters 0, 7 and 14. Character 12 ends the second word and 14 begins the
  // third, so the break falls between them.
  EXPECT_EQ(QuadOf(words, 12).line, 0);
  EXPECT_EQ(QuadOf(words, 14).line, 1);
  // The box reaches from -200 to 200 across and from -100 to 100 upwards, so top-left text begins
  // at -200 and 100.
  EXPECT_EQ(words.lines[1].bounds.min.x, -200);
  EXPECT_EQ(words.lines[0].bounds.max.y, 100);
  // A line is 1.25 times the font size high: 2 lines * 1.25 * 50 = 125.
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 125);

  text->SetNativeSize();
  EXPECT_EQ(text->UpdateMesh().lines.size(), 1);

  text->SetText("abc\n\nd");
  text->GetRect().SetWidth(0);
  // With no width at all each line still takes one character: a, b, c, the empty line and d make
  // 5.
  EXPECT_EQ(text->UpdateMesh().lines.size(), 5);

  // Korean wraps between its words too, and not between the syllables of one.
  text->SetText("모든 주행이 결승선에 도착해요");
  text->GetRect().SetWidth(300);
  const TextLayout korean = text->UpdateMesh();
  EXPECT_EQ(korean.lines.size(), 3);
  for (const auto [first, last] : {std::pair{3, 5}, {7, 10}, {12, 15}}) {
    EXPECT_EQ(QuadOf(korean, first).line, QuadOf(korean, last).line) << first;
  }
}

TEST_F(TextTest, ShrinksJustEnoughToKeepWordsWholeAndLinesInside) {
  const Ref<Text> text = Show("text: Go, fontSize: 90, shrinkToFit: true");
  EXPECT_EQ(text->UpdateMesh().fontSize, 90);

  text->SetText("Datenschutzerklärung");
  ASSERT_EQ(text->UpdateMesh().lines.size(), 1);
  // The word must fill the box almost entirely, between 393.9 and 400.1 of its 400 units. A much
  // smaller size would fit too, but would shrink more than needed.
  EXPECT_NEAR(text->UpdateMesh().lines[0].bounds.Width(), 397, 3.1);
  // Its box needs to hold only the line that it shows.
  EXPECT_NEAR(text->PreferredHeight(), 1.25F * text->UpdateMesh().fontSize, 0.5);

  text->SetText("a\nb\nc\nd");
  // Here the height decides: 4 lines * 1.25 * 40 = 200, the height of the box.
  EXPECT_NEAR(text->UpdateMesh().fontSize, 40, 0.5);

  text->SetText(std::string(99, '\n'));
  // 99 newlines make 100 lines, which would need a size of 1.6 to fit. Shrinking stops at 12 and
  // lets them overflow.
  EXPECT_EQ(text->UpdateMesh().fontSize, 12);
}

/// The first character of each line, as the quads show it.
std::vector<size_t> LineStarts(const TextLayout& layout) {
  // A line without quads, such as an empty one, keeps SIZE_MAX.
  std::vector<size_t> starts(layout.lines.size(), SIZE_MAX);
  for (const CharacterQuad& quad : layout.quads) {
    // Taking the smallest index makes the result independent of the order of the quads, which in
    // right-to-left text need not be that of reading.
    starts[quad.line] = std::min(starts[quad.line], quad.character);
  }
  return starts;
}

TEST_F(TextTest, ScriptsWithoutSpacesWrapBetweenSyllablesAtAReadableSize) {
  // As a page from a server brings it: no zero-width spaces between the words.
  const std::u32string thai =
      U"เด็กๆสามารถขับรถผ่านป่าเก็บเหรียญและของขวัญได้ตลอดทางและยังได้เล่นเกมสนุกๆ"
      U"ที่ปลายทางอีกด้วยผู้ปกครองปรับเสียงเพลงได้ในหน้าการตั้งค่า";
  const Ref<Text> text = Show("fontSize: 40, shrinkToFit: true, alignment: top-left");
  text->SetText(EncodeUtf8(thai));
  const TextLayout layout = text->UpdateMesh();
  EXPECT_GT(layout.fontSize, 30);
  EXPECT_GT(layout.lines.size(), 2);
  // Never inside a cluster, nor between a leading vowel and its consonant, nor before a vowel or a
  // mark that follows its consonant.
  constexpr std::u32string_view kNeverFirst = U"ะาำๅๆฯัิีึืฺุู็่้๊๋์";
  constexpr std::u32string_view kNeverLast = U"เแโใไ";
  // The first line is left out because it follows no break, and its start of 0 would make start -
  // 1 wrap around.
  for (const size_t start : LineStarts(layout) | std::views::drop(1)) {
    EXPECT_EQ(kNeverFirst.find(thai[start]), std::u32string_view::npos) << start;
    EXPECT_EQ(kNeverLast.find(thai[start - 1]), std::u32string_view::npos) << start;
  }
  for (const TextLine& line : layout.lines) {
    // The extra tenth allows for rounding.
    EXPECT_LE(line.bounds.Width(), 400.1);
  }

  // A word shrinks a little rather than break, and a letter is never left alone at its end.
  const std::u32string gate = U"ประตูผู้ปกครอง";
  text->SetText(EncodeUtf8(gate));
  // Measured at the full size of 40, so the fractions below translate directly into the size the
  // word would need.
  const float whole = text->PreferredWidth();
  text->GetRect().SetWidth(whole * 0.9F);
  EXPECT_EQ(text->UpdateMesh().lines.size(), 1);
  // Nine tenths of the width need nine tenths of the size, 36, which is still preferred to a
  // break.
  EXPECT_NEAR(text->UpdateMesh().fontSize, 36, 0.5);
  text->GetRect().SetWidth(whole * 0.75F);
  // At three quarters the word would have to shrink to 30. That is too much, so it breaks and
  // keeps its full size.
  EXPECT_EQ(text->UpdateMesh().fontSize, 40);
  // The last line starts at least two characters before the end, so no single one is left alone.
  EXPECT_LE(LineStarts(text->UpdateMesh()).back(), gate.size() - 2);

  // A space wins where there is one: this line breaks only there.
  const std::u32string spaced = U"ผู้ปกครองปรับเสียงเพลงได้ ในหน้าการตั้งค่า";
  text->SetText(EncodeUtf8(spaced));
  text->GetRect().SetWidth(text->PreferredWidth() * 0.8F);
  const TextLayout twoLines = text->UpdateMesh();
  ASSERT_EQ(twoLines.lines.size(), 2);
  // The second line begins with the character right after the space.
  EXPECT_EQ(LineStarts(twoLines)[1], spaced.find(U' ') + 1);

  // Latin words stay whole among them.
  const std::u32string mixed = U"ดาวน์โหลดTrekkoได้เลย";
  text->SetText(EncodeUtf8(mixed));
  text->GetRect().SetWidth(text->PreferredWidth() * 0.5F);
  const std::vector<size_t> starts = LineStarts(text->UpdateMesh());
  for (const size_t start : starts) {
    EXPECT_TRUE(start <= mixed.find(U'T') || start >= mixed.find(U'o') + 2) << start;
  }
}

TEST_F(TextTest, TextsOfOneShrinkGroupTakeTheSmallestSizeThatFitsThemAll) {
  // A and B share a group, C is alone in another and D has none, so only A may be affected by the
  // long text of B.
  const Ref<GameObject> row = app.Spawn(R"({Canvas: {}, children: {
      A: {Rect: {size: [300, 60]}, Text: {text: Safe, shrinkToFit: true, shrinkGroup: cards}},
      B: {Rect: {size: [300, 60]}, Text: {text: Nothing to buy in the game, shrinkToFit: true,
          shrinkGroup: cards}},
      C: {Rect: {size: [300, 60]}, Text: {text: Calm, shrinkToFit: true, shrinkGroup: other}},
      D: {Rect: {size: [300, 60]}, Text: {text: Offline, shrinkToFit: true}}}})");
  const auto sizeOf = [&](const char* name) {
    return row->FindChild(name)->Find<Text>()->UpdateMesh().fontSize;
  };
  // B has by far the longest text in a box of the same size, so it sets the size of its group.
  const float longest = sizeOf("B");
  EXPECT_LT(longest, 30);
  EXPECT_EQ(sizeOf("A"), longest);
  // Both fit at their own size of 40 and must not follow the other group.
  EXPECT_EQ(sizeOf("C"), 40);
  EXPECT_EQ(sizeOf("D"), 40);

  // Its rectangle widens, and the whole group grows with it; a member that is hidden counts no
  // more.
  row->FindChild("B")->Find<RectTransform>()->SetWidth(450);
  // A itself has not changed, so its larger size can only come from the group being measured
  // again.
  EXPECT_GT(sizeOf("A"), longest);
  EXPECT_EQ(sizeOf("A"), sizeOf("B"));
  row->FindChild("B")->SetActive(false);
  EXPECT_EQ(sizeOf("A"), 40);
}

TEST_F(TextTest, RightToLeftStartsAtTheTopRightHoweverItIsStored) {
  const std::string format = ", fontSize: 100, alignment: top-left";
  const TextLayout logical = Show("text: פתרו את הבעיה" + format)->UpdateMesh();
  // The same sentence stored backwards, the way it looks on the screen. The flag has it turned
  // into reading order before it is laid out.
  const TextLayout stored = Show("displayOrder: true, text: היעבה תא ורתפ" + format)->UpdateMesh();

  ASSERT_EQ(logical.lines.size(), 2);
  EXPECT_EQ(QuadOf(logical, 0).line, 0);
  // The first character read lies to the right of the second.
  EXPECT_GT(CentreOf(logical, 0).x, CentreOf(logical, 1).x);
  // The line ends at the right edge of the box, 400 / 2 = 200, although the alignment asks for the
  // left.
  EXPECT_FLOAT_EQ(logical.lines[1].bounds.max.x, 200);
  // Only the corners are compared, since both ways of storing must lead to the same picture.
  EXPECT_TRUE(std::ranges::equal(logical.quads, stored.quads, {}, &CharacterQuad::vertices,
                                 &CharacterQuad::vertices));
}

TEST_F(TextTest, ArabicLettersJoin) {
  const TextLayout layout = Show("text: ببب")->UpdateMesh();
  // The letter is the same three times, but its initial, middle and final forms are different
  // glyphs.
  EXPECT_NE(QuadOf(layout, 0).glyph, QuadOf(layout, 1).glyph);
  EXPECT_NE(QuadOf(layout, 1).glyph, QuadOf(layout, 2).glyph);
}

TEST_F(TextTest, FindsTheLinkUnderAScreenPointOnEachOfItsLines) {
  const Ref<Text> text = Show(R"(text: 'See <link="terms">our<br>terms</link>')");
  app.Step();
  const auto linkOver = [&](size_t character) {
    // Goes from the character's centre in the label to the screen, which is where LinkAt expects
    // its point.
    const Vec2 point = LocalToScreen(text->Owner(), CentreOf(text->UpdateMesh(), character));
    return text->LinkAt(point).value_or(TextLink()).id;
  };
  // Character 2 is the last of "See", 4 the first of "our", and 12 the last of "terms" on the
  // second line. The line break counts as character 7.
  EXPECT_EQ(linkOver(2), "");
  EXPECT_EQ(linkOver(4), "terms");
  EXPECT_EQ(linkOver(12), "terms");
}

TEST_F(TextTest, ListenersChangeWhatIsDrawnWithoutTheChangesPilingUp) {
  const Ref<Text> text = Show("text: a b");
  const float plainY = Drawn(*text, 1).Vertices().at(0).position.y;
  text->PreRender.Subscribe(text, [](TextLayout& layout) {
    // The space counts as a character but has no quad, so the list below holds 2 * 4 = 8 vertices.
    EXPECT_EQ(layout.characterCount, 3);
    for (Vec2& vertex : layout.quads.at(0).vertices) {
      vertex.y += 20;
    }
    layout.quads.at(0).colors.fill({1, 0, 0, 1});
  });
  // Lays the text out once before it is drawn. Were the listener's shift kept and applied again,
  // the vertex would have moved by more than 20.
  text->UpdateMesh();

  const DrawList list = Drawn(*text, 1, 0.2F);
  ASSERT_EQ(list.Vertices().size(), 8);
  EXPECT_NEAR(list.Vertices()[0].position.y, plainY + 20, 0.01);
  // The alpha of 0.2 gives 0.2 * 255 = 51. Red is 51 as well, because the colour is stored
  // multiplied by its alpha.
  EXPECT_EQ(list.Vertices()[0].color, (Pixel{51, 0, 0, 51}));
}

TEST_F(TextTest, GlyphsHaveAboutAsManyPixelsAsTheyCoverAtAnyScale) {
  const Ref<Text> text = Show("text: WM@, fontSize: 40, textMaterial: foundations/fonts/title");
  // Takes the font size of 40 from 12 to nearly 280 pixels on the screen, in steps of a tenth.
  for (float scale = 0.3F; scale < 7; scale *= 1.1F) {
    const DrawList list = Drawn(*text, scale);
    const auto& vertices = list.Vertices();
    const float texels =
        (vertices.at(1).uv.y - vertices[0].uv.y) * list.Batches()[0].texture->Size().y;
    // Compares the height of a glyph in texels with its height on the screen. The ratio may lie
    // between 0.99 and 1.31, so glyphs are hardly ever enlarged and never much too large.
    EXPECT_NEAR(texels / (vertices[1].position.y - vertices[0].position.y), 1.15, 0.16) << scale;
  }
}

TEST_F(TextTest, AFullAtlasLetsGoOfItsOldPagesAndMakesTheirGlyphsAgain) {
  const Ref<Text> text = Show("text: O, fontSize: 300");
  // A weak reference does not keep the page alive, so it can tell when the atlas has let go of it.
  const WeakOwner firstPage = Drawn(*text, 1).Batches().at(0).texture;
  // So many different large glyphs do not fit in the atlas together with the old page.
  Drawn(
      *Show("text: 一二三四五六七八九十百千万年月日時分秒春夏秋冬東西南北車道森海, fontSize: 300"),
      1);
  EXPECT_FALSE(firstPage.IsAlive());

  const DrawList list = Drawn(*text, 1);
  const Ref<Texture> page = list.Batches().at(0).texture;
  const Vec2 low = list.Vertices()[CharacterQuad::kBottomLeft].uv * page->Size();
  const Vec2 high = list.Vertices()[CharacterQuad::kTopRight].uv * page->Size();
  // Texture coordinates count upwards and pixel rows downwards, so the row is subtracted from the
  // height.
  const Vec2i hole((low.x + high.x) / 2, page->Size().y - (low.y + high.y) / 2);
  // The middle of an O is empty, and 15 pixels in from its left edge lies its stroke. Both hold
  // only if the quad points at a freshly made O.
  EXPECT_EQ(page->Pixels().At(hole.x, hole.y).a, 0);
  EXPECT_EQ(page->Pixels().At(static_cast<int>(low.x) + 15, hole.y).a, 255);
}

TEST_F(TextTest, AnEnormousTextIsCutShort) {
  const Ref<Text> text = Show("");
  text->SetText(std::string(1000000, 'a'));
  EXPECT_EQ(text->UpdateMesh().characterCount, ShapedText::kMostCharacters);
}

TEST_F(TextTest, AStaticFontKeepsToItsSetAndLeavesTheRestToTheFallbacks) {
  const Ref<Text> text =
      Show("text: ab, font: {family: Noto Sans, population: static, characters: a}");
  const Ref<Font> font = text->GetFont();
  // The static set holds only "a", so "b" has to come from another face.
  EXPECT_NE(text->UpdateMesh().quads.at(0).face, text->UpdateMesh().quads.at(1).face);
  // AddCharacters returns what it could not add. A static font refuses even a letter that its
  // family has.
  EXPECT_EQ(font->AddCharacters("ab"), "b");

  font->SetPopulation(FontPopulation::Dynamic);
  // Once the font is dynamic, "c" and "b" are added, and only the character that the family lacks
  // is returned. Characters() then lists the set in order, not as it was added.
  EXPECT_EQ(font->AddCharacters("cb語"), "語");
  EXPECT_EQ(font->Characters(), "abc");
}

TEST_F(TextTest, AnInputFieldTakesTypingOnlyBetweenATapOnItAndATapElsewhere) {
  const Ref<GameObject> canvas = app.Spawn(R"(
    Canvas: {}
    EventSystem: {}
    children:
      Field:
        Rect: {size: [400, 200]}
        InputField: {label: Label, placeholder: Hint}
        children: {Label: {Rect: stretch, Text: {}}, Hint: {}})");
  const Ref<InputField> field = canvas->FindInChildren<InputField>();
  // Nothing has been tapped yet, so this typing is lost, as is "late" after the tap elsewhere.
  app.Type("early");
  app.Tap("Field");
  Input::Keys().Type("<b>éЖ");
  // Typing and Backspace arrive in the same step and must be handled in that order. Backspace
  // removes the whole last letter, which takes two bytes in UTF-8.
  Input::Keys().Press(Key::Backspace);
  app.Step();
  app.Tap(Vec2(5, 5));
  app.Type("late");

  EXPECT_EQ(field->GetText(), "<b>é");
  // Four quads mean that the typed <b> is shown as it stands and not read as a tag.
  EXPECT_EQ(canvas->FindInChildren<Text>()->UpdateMesh().quads.size(), 4);
  EXPECT_FALSE(canvas->FindChild("Field/Hint")->IsActive());
}

}  // namespace
}  // namespace engine
