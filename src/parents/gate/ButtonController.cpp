/*
 * Tints the digit's text on press and sets it to white on release, so white must be its resting
 * colour; the text comes from the schema field.
 */
#include "parents/gate/ButtonController.h"

#include "engine/content/Schema.h"
#include "engine/text/Text.h"

namespace ParentalGateMathUtils {
namespace {

constexpr Color kPressedTint{0.6F, 0.824F, 0.973F, 1};

}  // namespace

void ButtonController::Describe(Schema<ButtonController>& schema) {
  schema.Field("text", &ButtonController::text);
}

void ButtonController::OnPointerDown(const PointerEvent& /*event*/) {
  text->SetColor(kPressedTint);
}

void ButtonController::OnPointerUp(const PointerEvent& /*event*/) {
  text->SetColor(Color::White());
}

}  // namespace ParentalGateMathUtils
