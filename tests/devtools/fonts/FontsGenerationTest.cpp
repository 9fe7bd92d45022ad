/*
 * Checks which characters the font tool collects for a language from term tables, which fonts it
 * rebuilds from them, and that it forms no groups outside the editor. The rebuild runs through the
 * console action, and its result is read back from the font, the written text file and the log.
 */
#include <gmock/gmock.h>

#include "../OpenLauncher.h"
#include "devtools/fonts/FontsGenerationService.h"
#include "devtools/fonts/LocUtilities.h"
#include "engine/console/ConsoleActions.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/localization/Localization.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"

namespace {

using namespace CoreUtils::FontsGeneration;

TEST(FontsGeneration, CollectsALanguagesCharactersWithoutTags) {
  const TestApp app;
  ContentFiles::Define("words", "{a: {en: '<b>bA</b>', pt: ã, ru: Ж}, b: {en: b}}");
  const Ref<TermTable> table = Assets::Load<TermTable>("words");
  // The b of the second term is a repeat and counts once. Without case sensitivity, below, both
  // cases of each letter are returned.
  EXPECT_EQ(LocUtilities::GetCharacters("en", true, *table), "Ab");
  EXPECT_EQ(LocUtilities::GetCharacters("en", false, *table), "ABab");
  EXPECT_EQ(LocUtilities::GetCharacters("ru", false, *table), "Жж");
  // A regional code falls back on the column of its plain language, and a language without a
  // column gives an empty string.
  EXPECT_EQ(LocUtilities::GetCharacters("pt-BR", true, *table), "ã");
  EXPECT_EQ(LocUtilities::GetCharacters("de", true, *table), "");
}

TEST(FontsGeneration, RebuildsOnlyStaticFontsFromTheirOwnEnabledLanguages) {
  TestApp app({}, {.editor = true});
  ContentFiles::Define("d", "{type: Font, family: Comfortaa}");
  ContentFiles::Define("s", "{type: Font, family: Comfortaa, population: static, characters: z}");
  ContentFiles::Define("words", "hello: {en: w, de: ü, fr: é, ru: ж, it: ì}");
  ContentFiles::Define("faces", "face: {en: d, de: s, fr: s, ru: s, it: missing}");
  // French also names font s, so é would reach that font if disabled languages still counted.
  Localization::SetLanguageEnabled("French", false);
  const Ref<GameObject> tool = app.Spawn(R"(
    FontsGenerationService:
      _languageAssets: [words, faces]
      _termName: face
      _isCaseSensitive: true
      _requiredSymbols: "1"
  )");
  app.Step();
  ConsoleActions::Run("Rebuild Static Fonts");
  app.Step(2);

  const auto& groups = tool->Find<FontsGenerationService>()->FontDataGroups;
  // The groups are d and s. The font that Italian names does not exist, so it makes no third
  // group.
  ASSERT_EQ(groups.size(), 2);
  EXPECT_THAT(groups[1].Languages, testing::UnorderedElementsAre("German", "Russian"));
  // The 1 is the required symbol, z was there before, ü and ж come from the enabled languages, and
  // s is the text of the face term itself.
  EXPECT_EQ(Assets::Load<Font>("s")->Characters(), "1szüж");
  EXPECT_EQ(Assets::Load<Font>("s")->Population(), FontPopulation::Static);
  EXPECT_EQ(Files::Read(AppFolders::PersistentData() / "Fonts/s.txt"), "1szüж");
  EXPECT_TRUE(app.Logged("s: Characters count changed from 1 to 5"));
  // Font d is not static, so the rebuild passes it by.
  EXPECT_FALSE(app.Logged("d: Characters count"));
}

TEST(FontsGeneration, IsOfferedInTheEditorOnly) {
  for (const bool editor : {false, true}) {
    TestApp app({}, {.editor = editor});
    OpenLauncher(app);
    ConsoleActions::Run("Update Font Groups");
    EXPECT_EQ(World::Find<FontsGenerationService>()->FontDataGroups.size(), editor ? 2 : 0);
  }
}

}  // namespace
