#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"

namespace Kelvora::core_utils {

/// Steps through the languages with the keys F and D. Outside the editor it removes its object.
class LocalizationChecker : public Component {
 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void Step(int direction);

  std::vector<std::string> _allLanguageCodes;
  int _currentCodeIndex = 0;
  std::string _currentLanguage;
  bool _isFirstCall = true;
};

}  // namespace Kelvora::core_utils
