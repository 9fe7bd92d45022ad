#pragma once

#include "engine/Scripting.h"

namespace Services::Analytics::AppSetID {

/// A sample that asks for the App Set ID when it starts, and logs the answer.
class AppSetIdUsageExample : public Component {
 protected:
  void WhenStarted() override { LogAppSetId(); }

 private:
  static Task<> LogAppSetId();
};

}  // namespace Services::Analytics::AppSetID
