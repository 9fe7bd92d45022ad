#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"
#include "engine/localization/TermTable.h"
#include "engine/text/fonts/Font.h"

namespace CoreUtils::FontsGeneration {

/// A language's name, and the address of its font.
struct FontData {
  std::string Language;
  std::string Font;
};

/// A font, and the names of the languages that are written in it.
struct FontDataGroup {
  std::string Font;
  bool IsDynamic = false;
  std::vector<std::string> Languages;
};

/// Gives each static font the characters that the translations use. In the editor its operations
/// are actions of the debug console.
class FontsGenerationService : public Component {
 public:
  static void Describe(Schema<FontsGenerationService>& schema);

  /// Builds `FontDataGroups`; the first only while there are none.
  void EditorTryUpdateFonts();
  void EditorUpdateFonts();

  /// Each new set is also written to "Fonts/ADDRESS.txt" below the persistent data, from where it
  /// is taken into the content as the font's `characters`.
  void EditorModifyStaticFonts();

  /// A font that does not exist has no group.
  std::vector<FontDataGroup> FontDataGroups;

 protected:
  void WhenStarted() override;

 private:
  /// Null when no table has it.
  const Term* FontTerm() const;
  std::string CharactersOf(const FontDataGroup& group) const;
  void ModifyStaticFont(const std::string& address, const std::string& characters);

  std::vector<Ref<TermTable>> _languageAssets;

  /// The term whose translations are the addresses of the fonts.
  std::string _termName;
  bool _isCaseSensitive = false;
  std::string _requiredSymbols =
      "@!#$%^&*(){}[]_+,-./0123456789;?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

  /// Held, since a font that nobody uses is unloaded and would forget its new set.
  std::vector<Ref<Font>> _rebuilt;
};

}  // namespace CoreUtils::FontsGeneration
