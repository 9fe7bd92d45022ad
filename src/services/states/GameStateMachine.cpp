#include "services/states/GameStateMachine.h"

#include "engine/core/TypeName.h"

namespace Kelvora::Structure::StateMachine {

namespace {

std::string NameOf(const IState& state) {
  return FullTypeName(typeid(state));
}

}  // namespace

Task<> GameStateMachine::ChangeStateAsync(GameStateType to, CancellationToken token) {
  try {
    const auto change = CancellationSource::Linked({token, _transitionCts.Renew()});
    co_await ExitCurrent(change.Token());
    co_await Enter(_createState(to), change.Token());
  } catch (...) {
    Log::Failure(std::current_exception());
  }
}

Task<> GameStateMachine::ExitCurrent(CancellationToken token) {
  if (const Ref<IState> state = std::exchange(_current, nullptr)) {
    Log::Info("[States] Exit: {}", NameOf(*state));
    co_await state->ExitAsync(token);
  }
}

Task<> GameStateMachine::Enter(Ref<IState> state, CancellationToken token) {
  _current = state;
  Log::Info("[States] Enter: {}", NameOf(*state));
  co_await state->EnterAsync(token);
  token.ThrowIfCancelled();
  state->Run();
}

}  // namespace Kelvora::Structure::StateMachine
