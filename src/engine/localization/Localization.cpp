/*
 * Holds the chosen language, the device's language and the loaded term tables, and answers the
 * static `Localization` calls from them. The state lives in two objects fetched through
 * `App::Get`: `LanguageChoice` and `Glossary`. Both setters and the device locale end in `Choose`,
 * which decides whether the language changes and then tells the listeners. A translation asks the
 * `Glossary` for the term and the term for the text in the current language's code.
 */
#include "engine/localization/Localization.h"

#include <set>

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/App.h"
#include "engine/localization/Language.h"
#include "engine/localization/TermTable.h"
#include "engine/text/fonts/Font.h"

namespace engine {
namespace {

struct LanguageChoice {
  // Null, the present language and a disabled one are all refused here, so callers pass on
  // whatever their lookup gave. `current` is therefore never null. It is set before the signal, so
  // a listener that translates gets the new language.
  void Choose(const Language* language) {
    if (language != nullptr && language != current && !disabled.contains(language)) {
      current = language;
      changed.Emit();
    }
  }

  // The pointer to a member lets one loop serve both names and codes, so the two lists match index
  // by index.
  std::vector<std::string> Enabled(std::string_view Language::* property) const {
    std::vector<std::string> values;
    for (const Language& language : Language::All()) {
      if (!disabled.contains(&language)) {
        values.emplace_back(language.*property);
      }
    }
    return values;
  }

  const Language* current = &Language::English();
  // Unlike `current`, this becomes null when the device's locale matches no language.
  const Language* device = &Language::English();
  std::set<const Language*> disabled;
  Signal<> changed;
};

/// All term tables. It is made by the first translation, so a launch that shows no text reads none.
class Glossary {
 public:
  Glossary() {
    for (const std::string& file : ContentFiles::List("", "/terms.yaml")) {
      // The address is the file's path without its extension: "menu/terms.yaml" is loaded as
      // "menu/terms".
      Guarded([&] { Add(Assets::Load<TermTable>(file.substr(0, file.rfind('.')))); });
    }
  }

  void Add(const Ref<TermTable>& table) {
    // The whole table is checked before it is stored, so a clash adds none of its terms.
    for (const auto& [name, term] : table->Terms()) {
      if (Find(name) != nullptr) {
        throw ContentError(table->Address() + ": the term '" + name + "' is already defined");
      }
    }
    _tables.push_back(table);
  }

  const Term* Find(std::string_view name) const {
    // A linear walk over the tables is enough, since `Add` keeps a name from being in two of them.
    // The pointer returned stays good because tables are never removed.
    for (const Ref<TermTable>& table : _tables) {
      if (const Term* term = table->Find(name)) {
        return term;
      }
    }
    return nullptr;
  }

 private:
  std::vector<Ref<TermTable>> _tables;
};

LanguageChoice& Choice() {
  return App::Get<LanguageChoice>();
}

}  // namespace

std::string Localization::CurrentLanguage() {
  return std::string(Choice().current->name);
}

void Localization::SetCurrentLanguage(std::string_view name) {
  Choice().Choose(Language::Named(name));
}

std::string Localization::CurrentLanguageCode() {
  return std::string(Choice().current->code);
}

void Localization::SetCurrentLanguageCode(std::string_view code) {
  const Language* exact = Language::WithCode(code);
  // An exact code goes first, and otherwise the text is read as a locale. If the exact language is
  // disabled, the locale is not tried and nothing changes.
  Choice().Choose(exact != nullptr ? exact : Language::OfLocale(code));
}

Signal<>& Localization::LanguageChanged() {
  return Choice().changed;
}

std::string Localization::DeviceLanguage() {
  const Language* language = Choice().device;
  return std::string(language != nullptr ? language->name : "Unknown");
}

void Localization::SetDeviceLocale(std::string_view tag) {
  // The device's language is recorded even when it is disabled and cannot become the current one.
  // It is set first, so that listeners already see it.
  Choice().device = Language::OfLocale(tag);
  Choice().Choose(Choice().device);
}

std::vector<std::string> Localization::Languages() {
  return Choice().Enabled(&Language::name);
}

std::vector<std::string> Localization::LanguageCodes() {
  return Choice().Enabled(&Language::code);
}

void Localization::SetLanguageEnabled(std::string_view name, bool enabled) {
  if (enabled) {
    // An unknown name erases or inserts null, which matches no language. Disabling the current
    // language does not switch away from it.
    Choice().disabled.erase(Language::Named(name));
  } else {
    Choice().disabled.insert(Language::Named(name));
  }
}

std::string Localization::CodeOfLanguage(std::string_view name) {
  const Language* language = Language::Named(name);
  return std::string(language != nullptr ? language->code : "");
}

std::string Localization::LanguageOfCode(std::string_view code) {
  const Language* language = Language::WithCode(code);
  return std::string(language != nullptr ? language->name : "");
}

std::string Localization::Translate(std::string_view term) {
  return Translate(term, Choice().current->code);
}

std::string Localization::Translate(std::string_view term, std::string_view languageCode) {
  const Term* found = App::Get<Glossary>().Find(term);
  // `In` gives a view into the table's text, which is copied here so that the caller need not keep
  // the table.
  return found != nullptr ? std::string(found->In(languageCode)) : std::string();
}

Ref<Font> Localization::FontOf(std::string_view term) {
  const std::string address = Translate(term);
  // An unknown term translates to nothing, and then no font is loaded.
  return address.empty() ? nullptr : Assets::Load<Font>(address);
}

void Localization::AddTerms(const Ref<TermTable>& table) {
  App::Get<Glossary>().Add(table);
}

}  // namespace engine
