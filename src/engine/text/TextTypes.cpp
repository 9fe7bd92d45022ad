/*
 * Registers four classes with the type registry in one call; a further text type needs its own
 * line here.
 */
#include "engine/text/TextTypes.h"

#include "engine/content/Types.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "engine/text/TextMaterial.h"
#include "engine/text/fonts/Font.h"

namespace engine {

void AddTextTypes() {
  Types::Add<Font>();
  Types::Add<InputField>();
  Types::Add<Text>();
  Types::Add<TextMaterial>();
}

}  // namespace engine
