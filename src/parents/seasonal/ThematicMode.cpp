/*
 * Keeps the saved choice in a cache that starts as kNotReadYet. No real choice has that value, so
 * the first read goes to the preferences and the first write always counts as a change.
 */
#include "parents/seasonal/ThematicMode.h"

#include "engine/core/Log.h"
#include "foundations/preferences/AppPrefs.h"

namespace Kelvora::core_utils::ThematicPopUp {

int ThematicMode::GetCachedChoice() {
  if (*s_cachedChoice == kNotReadYet) {
    s_cachedChoice =
        AppPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, s_noChoiceSelected);
  }
  return *s_cachedChoice;
}

void ThematicMode::DeleteChoice() {
  engine::Log::Info("ThemeChecker: delete choise");
  // An unread cache also passes this test, so the stored choice is cleared without being read
  // first.
  if (*s_cachedChoice != s_noChoiceSelected) {
    Store(s_noChoiceSelected);
    engine::Log::Info("ThemeChecker: s_cachedChoice = {0}", *s_cachedChoice);
  }
}

void ThematicMode::Store(int choice) {
  if (choice != *s_cachedChoice) {
    AppPrefs::SetInt(AppSection::Core, AppStorageKey::ThematicMode, choice);
    s_cachedChoice = choice;
  }
}

}  // namespace Kelvora::core_utils::ThematicPopUp
