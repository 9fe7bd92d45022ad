/*
 * Reads markup into characters, styles and links, and replaces words in the shown parts of markup.
 * `WalkMarkup` cuts the markup before each `<`, lets `StyleWriter` decide whether a piece begins
 * with a known tag, and hands the tag and the shown text to its caller. The tag has changed the
 * writer's style by then, so text written next takes the new style.
 */
#include "engine/text/layout/StyledText.h"

#include "engine/text/fonts/Utf8.h"

namespace engine {
namespace {

/// Reads "#aa".
std::optional<float> ParseAlpha(std::string_view text) {
  if (!text.starts_with('#') || text.size() != 3) {
    return std::nullopt;
  }
  // Borrows the colour parser for the two digits: "#80" is read as "#00000080", and just the alpha
  // is kept.
  const std::optional<Color> color = Color::Parse("#000000" + std::string(text.substr(1)));
  return color ? std::optional(color->a) : std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
  // A single quotation mark is not a pair, hence the least size of 2.
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Collects characters under the style that the tags so far have set.
class StyleWriter {
 public:
  void Write(std::string_view text) {
    _text.characters += DecodeUtf8(text);
    // Fills up to one style per character; characters written earlier keep theirs.
    _text.styles.resize(_text.characters.size(), _style);
    if (_style.link) {
      _text.links[*_style.link].text += text;
    }
  }

  /// Takes what stands between the angle brackets; false when that is no tag of ours.
  bool Apply(std::string_view tag) {
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) {
      return ApplyBare(tag);
    }
    return ApplyValue(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
  }

  // Moves the text out, so it must be the last call on a writer.
  StyledText Finish() { return std::move(_text); }

 private:
  bool ApplyBare(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      _style.bold = tag == "b";
    } else if (tag == "u" || tag == "/u") {
      _style.underlined = tag == "u";
    } else if (tag == "br") {
      Write("\n");
    } else if (tag == "/color") {
      // Colours do not stack: this goes back to the text's own colour, even inside another colour
      // tag.
      _style.color.reset();
    } else if (tag == "/link") {
      _style.link.reset();
      _style.alpha = _alphaOutsideLink;
    } else {
      return false;
    }
    return true;
  }

  bool ApplyValue(std::string_view name, std::string_view value) {
    // A colour or alpha that cannot be read makes the tag fail, and it is then shown as text.
    const std::optional<float> alpha = ParseAlpha(value);
    const std::optional<Color> color = Color::Parse(value);
    if (name == "link") {
      _alphaOutsideLink = _style.alpha;
      // The index is taken before the link is added, so it points at the new entry.
      _style.link = _text.links.size();
      _text.links.push_back({.id = std::string(value), .text = {}});
    } else if (name == "alpha" && alpha) {
      _style.alpha = *alpha;
    } else if (name == "color" && color) {
      _style.color = color;
    } else {
      return false;
    }
    return true;
  }

  StyledText _text;
  CharacterStyle _style;
  float _alphaOutsideLink = 1;
};

/// Hands each tag of ours, and the shown text that follows it, to `take`.
template <class Take>
void WalkMarkup(std::string_view markup, StyleWriter& writer, Take take) {
  while (!markup.empty()) {
    // Searching from 1 steps over the `<` that opens this piece and makes each piece at least one
    // character long. "a<b>c" gives "a" and "<b>c"; in the second, `close` is 2, the tag is "b"
    // and the shown text starts at 3. "1 < 2" has no `>`, so all of it is shown.
    const std::string_view piece = markup.substr(0, markup.find('<', 1));
    markup.remove_prefix(piece.size());
    const size_t close = piece.find('>');
    const bool bracketed = piece.starts_with('<') && close != std::string_view::npos;
    const bool isTag = bracketed && writer.Apply(piece.substr(1, close - 1));
    const size_t shownFrom = isTag ? close + 1 : 0;
    take(piece.substr(0, shownFrom), piece.substr(shownFrom));
  }
}

}  // namespace

StyledText StyledText::FromPlain(std::string_view text) {
  StyleWriter writer;
  writer.Write(text);
  return writer.Finish();
}

StyledText StyledText::FromMarkup(std::string_view markup) {
  StyleWriter writer;
  WalkMarkup(markup, writer,
             [&](std::string_view /*tag*/, std::string_view shown) { writer.Write(shown); });
  return writer.Finish();
}

std::string StyledText::ReplaceShown(std::string_view markup, std::string_view from,
                                     std::string_view to) {
  StyleWriter writer;
  std::string replaced;
  WalkMarkup(markup, writer, [&](std::string_view tag, std::string_view shown) {
    replaced += tag;
    // The search goes on behind each match, so a `to` that contains `from` is not replaced again.
    // An empty `from` would match without moving on, and is therefore left out. Matches are sought
    // within one shown stretch at a time.
    for (size_t at = shown.find(from); !from.empty() && at != std::string_view::npos;
         at = shown.find(from)) {
      replaced.append(shown.substr(0, at)).append(to);
      shown.remove_prefix(at + from.size());
    }
    replaced += shown;
  });
  return replaced;
}

}  // namespace engine
