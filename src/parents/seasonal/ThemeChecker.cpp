/*
 * On start, forgets the stored choice unless the event's pop-up has already been shown, then
 * disables the theme if the event's time is over; without settings only the first happens.
 */
#include "parents/seasonal/ThemeChecker.h"

#include "engine/content/Schema.h"
#include "parents/seasonal/ThematicMode.h"

namespace Kelvora::core_utils::ThematicPopUp {

void ThemeChecker::Describe(Schema<ThemeChecker>& schema) {
  schema.Field("_settings", &ThemeChecker::_settings);
}

void ThemeChecker::WhenStarted() {
  if (!_settings || !_settings->IsPopUpHasBeenShownAtLeastOnce()) {
    ThematicMode::DeleteChoice();
  }
  if (_settings && _settings->IsOverByTime()) {
    ThematicMode::DisableThematicMode();
  }
}

}  // namespace Kelvora::core_utils::ThematicPopUp
