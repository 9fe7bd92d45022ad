#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// What the tags around a character say about it.
struct CharacterStyle {
  /// In place of the text's own colour.
  std::optional<Color> color;
  float alpha = 1;
  bool bold = false;
  bool underlined = false;
  /// An index into the text's links.
  std::optional<size_t> link;
};

/// A region written as `<link="id">text</link>`.
struct TextLink {
  std::string id;
  /// What is shown, without tags.
  std::string text;
};

/// The characters that a text shows, each with its style.
struct StyledText {
  static StyledText FromPlain(std::string_view text);

  /// Reads `<link="id">`, `<color=#rrggbb>`, `<b>`, `<u>` and their closing tags, `<br>`, and
  /// `<alpha=#aa>`, which lasts until the end of the link or the text. All else is shown as is.
  static StyledText FromMarkup(std::string_view markup);

  /// The markup with `from` written as `to` wherever it is shown; tags and link ids stay as they
  /// are.
  static std::string ReplaceShown(std::string_view markup, std::string_view from,
                                  std::string_view to);

  std::u32string characters;
  std::vector<CharacterStyle> styles;
  std::vector<TextLink> links;
};

}  // namespace engine
