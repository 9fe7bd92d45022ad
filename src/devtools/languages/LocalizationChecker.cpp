/*
 * Reads the language codes once at the start and then moves through them by key press, round both
 * ends. Until the codes are there, each frame returns early, which also keeps Step from dividing
 * by a count of zero.
 */
#include "devtools/languages/LocalizationChecker.h"

#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/text/InputField.h"
#include "engine/ui/events/Selection.h"
#include "foundations/target/Context.h"

namespace Kelvora::core_utils {
namespace {

// Keeps an F or D that is typed into a selected input field from switching the language as well.
bool IsTyping() {
  const Ref<GameObject> selected = Selection::Current();
  return selected && selected->IsActive() && selected->Find<InputField>();
}

}  // namespace

void LocalizationChecker::WhenStarted() {
  if (!Context::IsEditor()) {
    Owner().Destroy();
    return;
  }
  _allLanguageCodes = Localization::LanguageCodes();
  for (const std::string& code : _allLanguageCodes) {
    Log::Info(code);
  }
}

void LocalizationChecker::EachFrame() {
  if (_allLanguageCodes.empty() || IsTyping()) {
    return;
  }
  if (Input::WentDown(Key::F)) {
    Step(1);
  }
  if (Input::WentDown(Key::D)) {
    Step(-1);
  }
}

void LocalizationChecker::Step(int direction) {
  const int count = static_cast<int>(_allLanguageCodes.size());
  // The first press of either key selects entry 0. After that the count is added to keep the sum
  // from going negative: back from 0 of 5 gives (0 + 5 - 1) % 5 = 4.
  _currentCodeIndex = _isFirstCall ? 0 : (_currentCodeIndex + count + direction) % count;
  _isFirstCall = false;
  _currentLanguage = Localization::LanguageOfCode(_allLanguageCodes.at(_currentCodeIndex));
  Localization::SetCurrentLanguage(_currentLanguage);
}

}  // namespace Kelvora::core_utils
