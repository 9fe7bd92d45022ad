/*
 * Checks the steps that turn stored text into styled characters: decoding UTF-8, reading markup
 * tags into styles and links, and putting text stored in display order back into reading order.
 * Each test passes a string in and compares the characters, and for markup also the style at a
 * character's index.
 */
#include <gtest/gtest.h>

#include "engine/text/fonts/Utf8.h"
#include "engine/text/layout/Direction.h"
#include "engine/text/layout/StyledText.h"

namespace engine {
namespace {

TEST(Utf8, KeepsEveryLengthOfCharacterAndReplacesWhatIsMalformed) {
  EXPECT_EQ(DecodeUtf8("aЖ語🚗"), U"aЖ語🚗");
  EXPECT_EQ(EncodeUtf8(U"aЖ語🚗"), "aЖ語🚗");
  // A lone continuation byte, a cut sequence, an overlong slash, an encoded surrogate and an
  // impossible byte each become exactly one U+FFFD, and the letters around them stay.
  for (const std::string bad : {"\x80", "\xE8\xAA", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
    EXPECT_EQ(DecodeUtf8("a" + bad + "z"), U"a\uFFFDz");
  }
  EXPECT_EQ(EncodeUtf8(std::u32string(1, 0xD800)), "\uFFFD");
}

TEST(Markup, ADimmedLinkKeepsItsTextAndDimsNothingAfterIt) {
  const StyledText text =
      StyledText::FromMarkup(R"(a<link="https://x.example/?q=1"><u><alpha=#BB>bc</u></link>d)");

  EXPECT_EQ(text.characters, U"abcd");
  ASSERT_EQ(text.links.size(), 1);
  EXPECT_EQ(text.links[0].id, "https://x.example/?q=1");
  EXPECT_EQ(text.links[0].text, "bc");
  // BB is 187 of 255. The alpha tag is never closed itself, yet "d", after the link, is opaque
  // again.
  EXPECT_FLOAT_EQ(text.styles[2].alpha, 187.0F / 255);
  EXPECT_TRUE(text.styles[2].underlined);
  EXPECT_EQ(text.styles[3].alpha, 1);
  EXPECT_FALSE(text.styles[3].link);
}

TEST(Markup, WhatIsNoTagIsShown) {
  for (const std::string source :
       {"1 < 2 > 0", "<", "<b", "<>", "<alpha=#XY>", "<color=>", "<q>"}) {
    EXPECT_EQ(StyledText::FromMarkup(source).characters, DecodeUtf8(source));
  }
  // The first bracket opens no tag and is shown, while the <b> right after it still counts as one.
  EXPECT_EQ(StyledText::FromMarkup("<<b>x<br>").characters, U"<x\n");
}

TEST(Direction, DisplayOrderIsUndoneAroundNumbersAndBrackets) {
  // Within the first line the letters and words turn round, 12 keeps its digits in order and the
  // brackets still enclose their letter. The second line has nothing to turn.
  StyledText text = StyledText::FromPlain("(ג) 12 בא\nabc!");
  RestoreReadingOrder(text);
  EXPECT_EQ(text.characters, U"אב 12 (ג)\nabc!");
}

}  // namespace
}  // namespace engine
