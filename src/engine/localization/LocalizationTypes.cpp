/*
 * Registers the text localiser and the right-to-left mirror with `Types` in one call.
 */
#include "engine/localization/LocalizationTypes.h"

#include "engine/content/Types.h"
#include "engine/localization/Localize.h"
#include "engine/localization/RightToLeftMirror.h"

namespace engine {

void AddLocalizationTypes() {
  Types::Add<Localize>();
  Types::Add<RightToLeftMirror>();
}

}  // namespace engine
