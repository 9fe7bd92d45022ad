/*
 * Writes the translation and font of two terms into the `Text` on the same object. Waking, being
 * enabled, new terms and a change of language all lead to `LocalizeNow`. It listens for changes
 * just while enabled, and `_shownLanguage` tells it on return whether it missed one.
 */
#include "engine/localization/Localize.h"

#include "engine/content/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/text/fonts/Font.h"

namespace engine {
namespace {

constexpr std::string_view kPlace = "{}";

}  // namespace

void Localize::Describe(Schema<Localize>& schema) {
  schema.Field("term", &Localize::_term);
  schema.Field("fontTerm", &Localize::_fontTerm);
  schema.Field("format", &Localize::_format);
  schema.Field("localizeOnAwake", &Localize::_localizeOnAwake);
  schema.Field("alwaysForce", &Localize::_alwaysForce);
  schema.Shorthand("term");
  schema.Check([](const Localize& localize) {
    // An empty term passes, since `SetTerms` may supply one later.
    if (!localize._term.empty() && Localization::Translate(localize._term).empty()) {
      throw ContentError("unknown term '" + localize._term + "'");
    }
  });
}

void Localize::SetTerms(std::string term, std::string fontTerm) {
  _term = std::move(term);
  _fontTerm = std::move(fontTerm);
  LocalizeNow();
}

// Fills the first "{}" alone: the format "[{}]" and the translation "Play" give "[Play]". A format
// without it, such as an empty one, is ignored.
std::string Localize::Formatted(std::string translation) const {
  const size_t place = _format.find(kPlace);
  if (place == std::string::npos) {
    return translation;
  }
  return std::string(_format).replace(place, kPlace.size(), translation);
}

void Localize::LocalizeNow() {
  const Ref<Text> text = Owner().Find<Text>();
  if (std::string translation = Localization::Translate(_term); !translation.empty()) {
    text->SetText(Formatted(std::move(translation)));
  }
  if (const Ref<Font> font = Localization::FontOf(_fontTerm)) {
    text->SetFont(font);
  }
  // Noted even if neither term was found, so being enabled again in the same language does no work
  // unless `_alwaysForce` is set.
  _shownLanguage = Localization::CurrentLanguage();
}

void Localize::WhenAwake() {
  if (_localizeOnAwake) {
    LocalizeNow();
  }
}

void Localize::WhenEnabled() {
  Localization::LanguageChanged().Subscribe(this, &Localize::LocalizeNow);
  // `_shownLanguage` starts empty, so a component that did not localise on waking does so here.
  if (_alwaysForce || _shownLanguage != Localization::CurrentLanguage()) {
    LocalizeNow();
  }
}

void Localize::WhenDisabled() {
  Localization::LanguageChanged().Unsubscribe(this);
}

}  // namespace engine
