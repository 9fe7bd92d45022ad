/*
 * Picks a text's material by the current language code: that of a matching fallback, or else a
 * copy of the default. The copy is made in WhenAwake and must exist before WhenEnabled picks.
 * Nothing here listens for a language change, so a new language shows at the next enabling.
 */
#include "foundations/lettering/TextMaterialSwitcher.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/text/TextMaterial.h"

namespace Kelvora::Trekko::TextHelper {

void TextMaterialSwitcher::TextMaterialFalback::Describe(Schema<TextMaterialFalback>& schema) {
  schema.Field("_languageCode", &TextMaterialFalback::_languageCode);
  schema.Field("_material", &TextMaterialFalback::_material);
}

void TextMaterialSwitcher::Describe(Schema<TextMaterialSwitcher>& schema) {
  schema.Field("_fallbacks", &TextMaterialSwitcher::_fallbacks);
  schema.Field("_textField", &TextMaterialSwitcher::_textField);
  schema.Field("_defaultMaterial", &TextMaterialSwitcher::_defaultMaterial);
}

void TextMaterialSwitcher::WhenAwake() {
  if (_defaultMaterial) {
    _defaultMaterialInstance = _defaultMaterial->Copy();
  }
}

void TextMaterialSwitcher::ChangeMaterial() {
  // Codes are compared whole and by case, and the first of two equal ones is used.
  const auto match = std::ranges::find(_fallbacks, Localization::CurrentLanguageCode(),
                                       &TextMaterialFalback::LanguageCode);
  // A match with no material does not go on to the default; the text then keeps what it has.
  if (const Ref<TextMaterial> material =
          match != _fallbacks.end() ? match->Material() : _defaultMaterialInstance) {
    _textField->SetTextMaterial(material);
  }
}

}  // namespace Kelvora::Trekko::TextHelper
