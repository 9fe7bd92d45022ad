/*
 * Picks the face that draws each character and keeps the set of characters that the font has taken
 * on. `FaceFor` keeps marks with their letter, then tries the family's own face, then the fallback
 * faces. On the way `Take` may add to the set, so merely asking a dynamic font for a face can
 * change what `Characters` returns.
 */
#include "engine/text/fonts/Font.h"

#include <fribidi.h>

#include "engine/content/Schema.h"
#include "engine/core/AppLocal.h"
#include "engine/text/fonts/Utf8.h"

namespace engine {
namespace {

const AppLocal<Ref<Font>> kDefaultFont;

/// Combining marks and joiners only work in the face of the letter that they follow.
bool ClingsToPrevious(char32_t character) {
  const FriBidiCharType type = fribidi_get_bidi_type(character);
  return type == FRIBIDI_TYPE_NSM || type == FRIBIDI_TYPE_BN;
}

}  // namespace

void Font::Describe(Schema<Font>& schema) {
  schema.Field("family", &Font::_family);
  schema.Field("population", &Font::_population);
  schema.Key("characters", [](Font& font, const Node& node) {
    const std::u32string characters = DecodeUtf8(node.Text());
    font._characters = {characters.begin(), characters.end()};
  });
}

Ref<Font> Font::Default() {
  if (!*kDefaultFont) {
    *kDefaultFont = Make<Font>();
    kDefaultFont->SetName(std::string(Typefaces::kDefaultFamily));
  }
  return *kDefaultFont;
}

std::string Font::Characters() const {
  return EncodeUtf8(std::u32string(_characters.begin(), _characters.end()));
}

std::string Font::AddCharacters(std::string_view characters) {
  std::u32string refused;
  for (const char32_t character : DecodeUtf8(characters)) {
    if (!Take(character)) {
      refused += character;
    }
  }
  return EncodeUtf8(refused);
}

std::string Font::MissingCharacters(std::string_view text) {
  std::set<char32_t> missing;
  for (const char32_t character : DecodeUtf8(text)) {
    // Control characters such as line breaks need no glyph and are not reported.
    if (character >= U' ' && !FaceFor(character, true).Has(character)) {
      missing.insert(character);
    }
  }
  return EncodeUtf8(std::u32string(missing.begin(), missing.end()));
}

Typeface& Font::FaceFor(char32_t character, bool bold, Typeface* previous) {
  if (previous != nullptr && ClingsToPrevious(character) && previous->Has(character)) {
    return *previous;
  }
  Typeface& own = OwnFace(bold);
  // The set is filled by what the bold face has, so the face of the wanted weight has to be asked
  // as well.
  if (Take(character) && own.Has(character)) {
    return own;
  }
  Typeface* fallback = App::Get<Typefaces>().WithCharacter(character, bold);
  // With no fallback the own face is returned although it lacks the character, which is how
  // `MissingCharacters` notices it.
  return fallback != nullptr ? *fallback : own;
}

Typeface& Font::OwnFace(bool bold) const {
  return App::Get<Typefaces>().OfFamily(_family, bold);
}

// A static font only looks the character up, even when its family could draw it.
bool Font::Take(char32_t character) {
  if (_population == FontPopulation::Dynamic && OwnFace(true).Has(character)) {
    _characters.insert(character);
  }
  return _characters.contains(character);
}

}  // namespace engine
