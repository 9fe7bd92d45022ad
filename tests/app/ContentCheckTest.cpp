/*
 * Loads all the content that the game can reach, then reports what fails to load, what nothing
 * uses and which translations are incomplete. ContentWalk starts from the named addresses and from
 * the texts in the sources, and follows each reference that loading reveals until no new one turns
 * up. The unused files are those that remain once such a walk has filled the record kept by
 * ContentFiles, so the walk has to come first. Two further tests go through the term tables for
 * missing glyphs and languages.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/ContentFolders.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Template.h"
#include "engine/graphics/Sprite.h"
#include "engine/localization/Localization.h"
#include "engine/localization/Localize.h"
#include "engine/localization/TermTable.h"
#include "engine/text/fonts/Font.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

/// Files and folders that are needed although no screen leads to them.
constexpr auto kUsedOutsideTheGame = std::to_array<std::string_view>({
    // The maker's services hand these out.
    "parents/bundles/picnic.yaml",
    "parents/catalogue/",
    // The stage on which a mini-game is tried out.
    "minigames/stage/rehearsal.yaml",
    // What the toolkit's components need in a product that uses them.
    "foundations/kit/config.yaml",
    "foundations/materials/grey.yaml",
    "parents/bundles/progress-bar.yaml",
});

// Cuts at the first dot, so "a/b.yaml" becomes "a/b". A name without a dot is returned whole.
std::string AddressOf(const std::string& file) {
  return file.substr(0, file.find('.'));
}

/// The texts between double quotes in the game's sources.
std::set<std::string> TextsInTheCode() {
  std::set<std::string> texts;
  const fs::path sources = fs::canonical(ContentFolders().front()).parent_path() / "src";
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    // A folder gets an empty path, which fails to open, and the loop below then reads no lines.
    std::ifstream file(entry.is_regular_file() ? entry.path() : fs::path());
    for (std::string line; std::getline(file, line);) {
      std::istringstream pieces(line);
      // The first read skips to an opening quote and the second takes the text up to the closing
      // one. From the line f("a/b", "c") this yields a/b and c.
      for (std::string text; std::getline(pieces, text, '"') && std::getline(pieces, text, '"');) {
        texts.insert(text);
      }
    }
  }
  return texts;
}

/// Loads all that the game can reach: what has a name, what the code gives the address of, and
/// whatever those refer to.
class ContentWalk : public Object {
 public:
  ContentWalk() {
    // Only notes the reference and leaves the loading to Run, so long chains do not nest. A node
    // is followed once, which also ends circles of references.
    Assets::ReferenceRead().Subscribe(this, [this](const Node& node, const auto& load) {
      if (_followed.insert(node.Identity()).second) {
        _pending.emplace_back(node.Where(), load);
      }
    });
    for (const std::string& names : ContentFiles::InEveryFeature("names.yaml")) {
      const Node document = ContentFiles::Document(names);
      for (const auto& [name, address] : document.Entries()) {
        AddRoot(address.Where(), address.Text());
      }
    }
    for (const std::string& text : TextsInTheCode()) {
      // Most quoted texts are no addresses. Only those with a slash that name an existing asset
      // become roots.
      if (text.find('/') != std::string::npos && Assets::Exists(text)) {
        AddRoot("src", ContentFiles::Resolve(text));
      }
    }
  }

  void Run() {
    while (!_pending.empty()) {
      // Loading adds to _pending through the subscription, which would invalidate a loop over the
      // list itself. So the list is taken out first, and the outer loop goes on until a round adds
      // nothing.
      for (const auto& [where, load] : std::exchange(_pending, {})) {
        EXPECT_NO_THROW(load()) << where;
      }
    }
  }

 private:
  void AddRoot(const std::string& where, const std::string& address) {
    // The address is captured by value, because the load runs long after the caller's string is
    // gone.
    _pending.emplace_back(where, [address] { LoadByKind(address); });
  }

  // The order decides the kind: a document comes first, then a sound. An address that has only a
  // .json file is skipped, and whatever is left must be a picture.
  static void LoadByKind(const std::string& address) {
    if (ContentFiles::HasDocument(address)) {
      LoadDocument(address);
    } else if (ContentFiles::Locate(address + ".wav")) {
      Assets::Load<AudioClip>(address);
    } else if (!ContentFiles::Locate(address + ".json")) {
      Assets::Load<Sprite>(address);
    }
  }

  static void LoadDocument(const std::string& address) {
    // A document with a "type" is a data asset; any other is a template, whose localized texts are
    // checked as well.
    if (ContentFiles::Document(address).Has("type")) {
      Assets::Load<DataAsset>(address);
      return;
    }
    const Ref<Template> loaded = Assets::Load<Template>(address);
    for (const Ref<Localize>& words : loaded->Root().FindAllInChildren<Localize>(Search::All)) {
      for (const std::string& term : {words->TextTerm(), words->FontTerm()}) {
        EXPECT_TRUE(term.empty() || !Localization::Translate(term).empty())
            << address << ": there is no term '" << term << "'";
      }
    }
  }

  std::set<const void*> _followed;
  std::vector<std::pair<std::string, std::function<void()>>> _pending;
};

/// A score of several tunes bakes to clips that are numbered from 1.
bool IsLoaded(const std::string& file, const std::set<std::string>& loaded) {
  // A .yaml file is compared by its full name, other files without their ending, just as
  // UnusedFiles collects them. So "tune.abc" counts as loaded if either "tune" or "tune-1" was.
  if (file.ends_with(".yaml")) {
    return loaded.contains(file);
  }
  return loaded.contains(AddressOf(file)) ||
         (file.ends_with(".abc") && loaded.contains(AddressOf(file) + "-1"));
}

bool IsUsedOutsideTheGame(const std::string& file) {
  // Compares beginnings, so an entry that ends in a slash covers everything in that folder.
  return std::ranges::any_of(kUsedOutsideTheGame,
                             [&](std::string_view path) { return file.starts_with(path); });
}

std::vector<std::string> UnusedFiles() {
  std::set<std::string> loaded;
  for (const std::string& file : ContentFiles::Used()) {
    loaded.insert(file.ends_with(".yaml") ? file : AddressOf(file));
  }
  std::vector<std::string> unused;
  for (const std::string& file : ContentFiles::List("", "")) {
    // Listed files that are not in the first content folder are passed over, and so are notes in
    // .md files.
    const bool isSource = fs::exists(fs::path(ContentFolders().front()) / file);
    if (isSource && !file.ends_with(".md") && !IsLoaded(file, loaded) &&
        !IsUsedOutsideTheGame(file)) {
      unused.push_back(file);
    }
  }
  return unused;
}

TEST(ContentCheck, AllThatTheGameCanReachLoads) {
  const TestApp app;
  ContentWalk().Run();
}

TEST(ContentCheck, NoFileIsUnused) {
  const TestApp app;
  ContentWalk().Run();
  // The walk runs in one language only. Asking for the font in each of the others marks their
  // fonts as used too; otherwise they would be reported below.
  for (const std::string& code : Localization::LanguageCodes()) {
    Localization::SetCurrentLanguageCode(code);
    EXPECT_TRUE(Localization::FontOf("font")) << code;
  }

  for (const std::string& file : UnusedFiles()) {
    ADD_FAILURE() << "Nothing uses content/" << file;
  }
}

TEST(ContentCheck, EveryTranslationHasItsGlyphs) {
  const TestApp app;
  // The font is fetched once, in the language the app starts with, and has to account for the
  // texts of all languages.
  const Ref<Font> font = Localization::FontOf("font");
  for (const std::string& file : ContentFiles::List("", "/terms.yaml")) {
    const Ref<TermTable> table = Assets::Load<TermTable>(AddressOf(file));
    for (const auto& [name, term] : table->Terms()) {
      for (const auto& [code, text] : term.Translations()) {
        EXPECT_EQ(font->MissingCharacters(text), "") << file << ": " << name << " in " << code;
      }
    }
  }
}

/// A font term's translations are the fonts of the few scripts that need another.
bool IsFontTerm(const Term& term) {
  // The English entry decides: if it is the address of an asset, the term names fonts and may
  // leave languages out.
  return Assets::Exists(term.In("en"));
}

TEST(ContentCheck, EveryTranslatedTermListsEveryLanguage) {
  const TestApp app;
  for (const std::string& file : ContentFiles::List("", "/terms.yaml")) {
    const Ref<TermTable> table = Assets::Load<TermTable>(AddressOf(file));
    for (const auto& [name, term] : table->Terms()) {
      if (!IsFontTerm(term)) {
        EXPECT_THAT(term.MissingLanguages(), testing::IsEmpty()) << file << ": " << name;
      }
    }
  }
}

}  // namespace
