#pragma once

#include "services/states/IState.h"

namespace Kelvora::Structure::StateMachine {

/// The state of the screens that need nothing built: menu, gallery, album and parents' area.
class CommonState : public IState {
 public:
  Task<> EnterAsync(CancellationToken /*token*/) override { return {}; }
  void Run() override {}
  Task<> ExitAsync(CancellationToken /*token*/) override { return {}; }
};

}  // namespace Kelvora::Structure::StateMachine
