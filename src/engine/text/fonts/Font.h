#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/text/fonts/Typefaces.h"

namespace engine {

/// Whether a font takes on characters as texts ask for them, or keeps to the set that it has.
enum class FontPopulation : std::uint8_t { Dynamic, Static };

/// A family of the system's fonts and the set of characters taken from it. What the set does not
/// hold is drawn with the fallback faces.
class Font : public DataAsset {
 public:
  static void Describe(Schema<Font>& schema);

  /// What a text without a font of its own uses.
  static Ref<Font> Default();

  FontPopulation Population() const { return _population; }
  void SetPopulation(FontPopulation population) { _population = population; }

  /// UTF-8, ordered by character code.
  std::string Characters() const;
  int CharacterCount() const { return static_cast<int>(_characters.size()); }
  void ClearCharacters() { _characters.clear(); }

  /// Returns those that the set still lacks: the family has none, or the font is static.
  std::string AddCharacters(std::string_view characters);

  /// The characters of a text that not even a fallback face can draw, each once.
  std::string MissingCharacters(std::string_view text);

  /// `previous` is the face of the character before, which keeps a word and its marks together.
  Typeface& FaceFor(char32_t character, bool bold, Typeface* previous = nullptr);

 private:
  Typeface& OwnFace(bool bold) const;
  bool Take(char32_t character);

  std::string _family{Typefaces::kDefaultFamily};
  FontPopulation _population = FontPopulation::Dynamic;
  std::set<char32_t> _characters;
};

}  // namespace engine
