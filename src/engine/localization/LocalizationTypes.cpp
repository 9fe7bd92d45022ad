#include "engine/localization/LocalizationTypes.h"

#include "engine/content/Types.h"
#include "engine/localization/Localize.h"

namespace engine {

void AddLocalizationTypes() {
  Types::Add<Localize>();
}

}  // namespace engine
