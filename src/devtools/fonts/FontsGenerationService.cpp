/*
 * Groups the languages by the font that one localization term names for them, then rebuilds each
 * static font from the characters of its languages' translations. The groups work as a cache
 * between the two console actions: one always builds them anew, the other builds them only when
 * there are none and then goes on to the fonts. A change of languages or tables therefore shows in
 * a rebuild only after the groups have been updated.
 */
#include "devtools/fonts/FontsGenerationService.h"

#include <algorithm>

#include "devtools/fonts/LocUtilities.h"
#include "engine/console/ConsoleActions.h"
#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "engine/localization/Localization.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "foundations/target/Context.h"

namespace CoreUtils::FontsGeneration {
namespace {

// Gives one entry for each language, so a font that three languages share comes up three times;
// EditorUpdateFonts merges them.
std::vector<FontData> FontsOfEnabledLanguages(const Term& fontTerm) {
  std::vector<FontData> fonts;
  for (const std::string& language : Localization::Languages()) {
    fonts.push_back({.Language = language,
                     .Font = std::string(fontTerm.In(Localization::CodeOfLanguage(language)))});
  }
  return fonts;
}

}  // namespace

void FontsGenerationService::Describe(Schema<FontsGenerationService>& schema) {
  schema.Field("_languageAssets", &FontsGenerationService::_languageAssets);
  schema.Field("_termName", &FontsGenerationService::_termName);
  schema.Field("_isCaseSensitive", &FontsGenerationService::_isCaseSensitive);
  schema.Field("_requiredSymbols", &FontsGenerationService::_requiredSymbols);
}

void FontsGenerationService::EditorTryUpdateFonts() {
  if (FontDataGroups.empty()) {
    EditorUpdateFonts();
  }
}

void FontsGenerationService::EditorUpdateFonts() {
  const Term* fontTerm = FontTerm();
  // Without the term the old groups stay, because they are cleared only after this check.
  if (fontTerm == nullptr) {
    return;
  }
  FontDataGroups.clear();
  for (const FontData& data : FontsOfEnabledLanguages(*fontTerm)) {
    // Two languages with one address end up in one group, and a third with another address opens a
    // second. An address that does not load opens none, so it is tried again for the next language
    // that has it.
    const auto group = std::ranges::find(FontDataGroups, data.Font, &FontDataGroup::Font);
    if (group != FontDataGroups.end()) {
      group->Languages.push_back(data.Language);
    } else if (const Ref<Font> font = Assets::TryLoad<Font>(data.Font)) {
      FontDataGroups.push_back({.Font = data.Font,
                                .IsDynamic = font->Population() == FontPopulation::Dynamic,
                                .Languages = {data.Language}});
    }
  }
}

void FontsGenerationService::EditorModifyStaticFonts() {
  for (const FontDataGroup& group : FontDataGroups) {
    if (!group.IsDynamic) {
      ModifyStaticFont(group.Font, CharactersOf(group));
    }
  }
}

void FontsGenerationService::WhenStarted() {
  if (!Context::IsEditor()) {
    return;
  }
  ConsoleActions::Add(this, "Update Font Groups", [this] { EditorUpdateFonts(); });
  ConsoleActions::Add(this, "Rebuild Static Fonts", [this] {
    EditorTryUpdateFonts();
    EditorModifyStaticFonts();
  });
}

const Term* FontsGenerationService::FontTerm() const {
  for (const Ref<TermTable>& table : _languageAssets) {
    // The first table that has the term decides, and empty references in the list are passed over.
    if (const Term* term = table ? table->Find(_termName) : nullptr) {
      return term;
    }
  }
  return nullptr;
}

std::string FontsGenerationService::CharactersOf(const FontDataGroup& group) const {
  std::string characters;
  for (const Ref<TermTable>& table : _languageAssets) {
    if (!table) {
      continue;
    }
    for (const std::string& language : group.Languages) {
      // Each call returns a character once, but the joined text can repeat it, since languages and
      // tables overlap.
      const std::string code = Localization::CodeOfLanguage(language);
      characters += LocUtilities::GetCharacters(code, _isCaseSensitive, *table);
    }
  }
  return characters;
}

void FontsGenerationService::ModifyStaticFont(const std::string& address,
                                              const std::string& characters) {
  const Ref<Font> font = Assets::Load<Font>(address);
  // Both are read before the set is cleared: the text is needed to restore the set, the count for
  // the log.
  const std::string previous = font->Characters();
  const int previousCount = font->CharacterCount();

  font->SetPopulation(FontPopulation::Dynamic);
  font->ClearCharacters();
  // The old characters go back in with the new ones, so a rebuild does not drop those that no
  // translation uses any more.
  font->AddCharacters(previous + characters + _requiredSymbols);
  // The font is dynamic only during the change. Left so, it would be grouped as dynamic at the
  // next update and passed over by later rebuilds.
  font->SetPopulation(FontPopulation::Static);

  _rebuilt.push_back(font);
  Files::WriteAsync(Files::Inside(AppFolders::PersistentData() / "Fonts", address + ".txt"),
                    font->Characters());
  Log::Info("{0}: Characters count changed from {1} to {2}", address, previousCount,
            font->CharacterCount());
}

}  // namespace CoreUtils::FontsGeneration
