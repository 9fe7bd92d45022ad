/*
 * Gives a text one of two stored alignments, depending on what IsVerticalPhone reports.
 */
#include "foundations/kit/TextAdjuster.h"

#include "engine/content/Schema.h"
#include "engine/text/Text.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

void TextAdjuster::Describe(Schema<TextAdjuster>& schema) {
  schema.Base<Adjuster>();
  schema.Field("_textField", &TextAdjuster::_textField);
  schema.Field("_baseAlignment", &TextAdjuster::_baseAlignment);
  schema.Field("_alignment", &TextAdjuster::_alignment);
}

void TextAdjuster::UpdateLayout() {
  // Both cases assign, so leaving the upright layout brings the base alignment back at the next
  // layout update.
  _textField->SetAlignment(IsVerticalPhone() ? _alignment : _baseAlignment);
}

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
