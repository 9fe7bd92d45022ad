/*
 * Checks the choice of language, the lookup of terms with its fallbacks, and the components that
 * show them. Terms are defined as YAML under an address, loaded as a TermTable and added to
 * Localization, whose static state the later calls read. The last tests go through the app's own
 * term files instead and check that their words can be drawn and take little memory.
 */
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/localization/Language.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "engine/text/Text.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class LocalizationTest : public testing::Test {
 protected:
  // The app member is built before this body runs, so content and Localization are up when the
  // first terms are added.
  LocalizationTest() { Define("greetings", "hello: {en: Hello, de: Hallo, pt: Olá, th: สวัสดี}"); }

  // Static, so that a test can call it from a lambda without captures. Both a faulty table and a
  // term that exists already throw from here.
  static void Define(const std::string& address, std::string_view yaml) {
    ContentFiles::Define(address, yaml);
    Localization::AddTerms(Assets::Load<TermTable>(address));
  }

  TestApp app;
};

TEST_F(LocalizationTest, NamesResolveToCodesAndUnknownOnesChangeNothing) {
  // The steps build on each other. Icelandic is not known, so the code stays at the tl that
  // Tagalog set; moved to another place in the list it would expect another code.
  const std::vector<std::pair<std::string, std::string>> steps = {
      {"Portuguese (Brazil)", "pt-BR"},
      {"Portuguese (Portugal)", "pt"},
      {"English (United States)", "en"},
      {"English (United Kingdom)", "en-GB"},
      {"Tagalog", "tl"},
      {"Icelandic", "tl"}};
  for (const auto& [name, code] : steps) {
    Localization::SetCurrentLanguage(name);
    EXPECT_EQ(Localization::CurrentLanguageCode(), code) << name;
  }
  // A disabled language is refused like an unknown one: the current language is still the one from
  // the last successful step.
  Localization::SetLanguageEnabled("German", false);
  Localization::SetCurrentLanguageCode("de");
  EXPECT_EQ(Localization::CurrentLanguage(), "Filipino");
  EXPECT_THAT(Localization::Languages(), Not(Contains("German")));
}

TEST_F(LocalizationTest, TheDeviceLanguageLeavesTheRegionAside) {
  // Chinese is told apart by its script, or by the region if no script is given. The tags may use
  // an underscore or the older code iw for Hebrew, and an empty tag gives Unknown.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en-GB", "English"},
      {"pt-BR", "Portuguese"},
      {"zh-Hans-HK", "Chinese (Simplified)"},
      {"zh-TW", "Chinese (Traditional)"},
      {"iw_IL", "Hebrew"},
      {"fil-PH", "Filipino"},
      {"is-IS", "Unknown"},
      {"", "Unknown"}};
  for (const auto& [tag, name] : cases) {
    Localization::SetDeviceLocale(tag);
    EXPECT_EQ(Localization::DeviceLanguage(), name) << tag;
  }
}

TEST_F(LocalizationTest, MissingTranslationsFallBackToTheBaseLanguageAndThenToEnglish) {
  // The term has pt but no pt-BR, so the base language answers. It has nothing for ja, which
  // leaves English.
  EXPECT_EQ(Localization::Translate("hello", "pt-BR"), "Olá");
  EXPECT_EQ(Localization::Translate("hello", "ja"), "Hello");
  EXPECT_EQ(Localization::Translate("no-such-term"), "");
}

TEST_F(LocalizationTest, BrokenTermsAreReported) {
  const auto reports = [](const char* text) {
    return ThrowsMessage<ContentError>(HasSubstr(text));
  };
  EXPECT_THAT([] { Define("a", "bye: {en: Bye, xx: Bye}"); }, reports("'xx'"));
  EXPECT_THAT([] { Define("b", "bye: {de: Tschüs}"); }, reports("English"));
  // The constructor has already added hello, and a second table may not define it again.
  EXPECT_THAT([] { Define("c", "hello: {en: Hi}"); }, reports("already defined"));
  EXPECT_THAT([&] { app.Spawn("{Text: {}, Localize: helo}"); }, reports("'helo'"));
}

TEST_F(LocalizationTest, ATranslatedTermThatLacksALanguageIsFound) {
  std::string everyLanguage;
  for (const Language& language : Language::All()) {
    everyLanguage += std::string(language.code) + ": x, ";
  }
  std::string withoutHebrew = everyLanguage;
  // If the list had no Hebrew, find would return npos and erase would throw, so the test cannot go
  // on with an unchanged text.
  withoutHebrew.erase(withoutHebrew.find("he: x, "), std::string_view("he: x, ").size());
  Define("complete", "name: {en: Trekko}\nall: {" + everyLanguage + "}\nno-he: {" + withoutHebrew +
                         "}\nfew: {en: Yes, de: Ja}");
  const auto missingFrom = [](std::string_view term) {
    return Assets::Load<TermTable>("complete")->Find(term)->MissingLanguages();
  };

  // A term with English alone counts as one that is not meant to be translated, so nothing is
  // missing from it.
  EXPECT_THAT(missingFrom("name"), testing::IsEmpty());
  EXPECT_THAT(missingFrom("all"), testing::IsEmpty());
  EXPECT_THAT(missingFrom("no-he"), testing::ElementsAre("he"));
  // The three that are not missing are en, de and en-GB, which English covers. pt-BR is missing,
  // because its base pt is missing too.
  EXPECT_THAT(missingFrom("few"), testing::SizeIs(Language::All().size() - 3));
  EXPECT_THAT(missingFrom("few"), Contains("pt-BR"));
  EXPECT_THAT(missingFrom("few"), Not(Contains("en-GB")));
}

TEST_F(LocalizationTest, ATextFollowsTheLanguageEvenIfItChangedWhileHidden) {
  const Ref<GameObject> label = app.Spawn("{Text: {}, Localize: {term: hello, fontTerm: font}}");
  const Ref<Text> text = label->Find<Text>();
  EXPECT_EQ(text->GetText(), "Hello");

  Localization::SetCurrentLanguage("Thai");
  EXPECT_EQ(text->GetText(), "สวัสดี");
  EXPECT_EQ(text->GetFont()->Name(), "thai");

  label->SetActive(false);
  Localization::SetCurrentLanguage("German");
  // The label was inactive when the language changed. Text and font are brought up to date as it
  // is switched on, without a frame in between.
  label->SetActive(true);
  EXPECT_EQ(text->GetText(), "Hallo");
  EXPECT_EQ(text->GetFont()->Name(), "rounded");
}

TEST(TranslationsTest, AllOfThemCanBeDrawn) {
  const TestApp app;
  const std::vector<std::string> files = ContentFiles::List("", "/terms.yaml");
  // With no files the loops below would check nothing and the test would pass.
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    // An asset's address is its file name without the extension, so everything from the last dot
    // is cut off.
    const Ref<TermTable> table = Assets::Load<TermTable>(file.substr(0, file.rfind('.')));
    for (const auto& [name, term] : table->Terms()) {
      for (const auto& [code, translation] : term.Translations()) {
        EXPECT_EQ(Font::Default()->MissingCharacters(translation), "") << name << ' ' << code;
      }
    }
  }
}

// Every language's words are kept for the life of the app, though a child reads one of them.
TEST(TranslationsTest, AreHeldInAboutTheirOwnBytes) {
  const TestApp app;
  std::size_t texts = 0;
  std::size_t held = 0;
  for (const std::string& file : ContentFiles::List("", "/terms.yaml")) {
    const Ref<TermTable> table = Assets::Load<TermTable>(file.substr(0, file.rfind('.')));
    for (const auto& [name, term] : table->Terms()) {
      for (const auto& [code, translation] : term.Translations()) {
        texts += translation.size();
      }
    }
    held += table->HeldBytes();
  }
  // With no text at all, 0 <= 0 would hold below and prove nothing.
  EXPECT_GT(texts, 0);
  // Whatever is held besides the words may come to half their size at most: 1000 bytes of text
  // allow 1500 in all.
  EXPECT_LE(held, texts * 3 / 2);
}

}  // namespace
}  // namespace engine
