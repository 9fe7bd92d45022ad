#pragma once

#include <limits>

#include "engine/core/AppLocal.h"

namespace Kelvora::core_utils::ThematicPopUp {

/// The saved choice of whether to take part in the seasonal theme. It is read once per launch.
class ThematicMode {
 public:
  static constexpr int s_noChoiceSelected = -1;
  static constexpr int s_themeDeclined = 0;
  static constexpr int s_themeEnabled = 1;

  static int GetCachedChoice();
  static bool HasChoice() { return GetCachedChoice() != s_noChoiceSelected; }
  static void SaveChoice(bool enabled) { Store(enabled ? s_themeEnabled : s_themeDeclined); }
  static void DisableThematicMode() { SaveChoice(false); }
  static void DeleteChoice();

 private:
  static constexpr int kNotReadYet = std::numeric_limits<int>::max();

  static void Store(int choice);

  static inline engine::AppLocal<int> s_cachedChoice{kNotReadYet};
};

}  // namespace Kelvora::core_utils::ThematicPopUp

using Kelvora::core_utils::ThematicPopUp::ThematicMode;
