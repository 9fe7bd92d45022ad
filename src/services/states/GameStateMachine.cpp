/*
 * Runs one state at a time: a change exits the current state, makes the next through the factory,
 * enters it and then runs it. Each change renews the shared cancellation source, so a newer change
 * stops an older one that is still waiting. Failures end in the log and do not reach the caller.
 */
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
    co_await Enter(to, change.Token());
  } catch (...) {
    Log::Failure(std::current_exception());
  }
}

Task<> GameStateMachine::ExitCurrent(CancellationToken token) {
  // The field is emptied before the wait, so a change that arrives during this exit does not exit
  // the same state again.
  if (const Ref<IState> state = std::exchange(_current, nullptr)) {
    Log::Info("[States] Exit: {}", NameOf(*state));
    co_await state->ExitAsync(token);
  }
}

Task<> GameStateMachine::Enter(GameStateType to, CancellationToken token) {
  const Ref<IState> state = _createState(to);
  // Stored before the entry is awaited, so that the next change can exit a state that is only half
  // entered.
  _current = state;
  Log::Info("[States] Enter: {}", NameOf(*state));
  try {
    co_await state->EnterAsync(token);
  } catch (const std::exception&) {
    Log::Failure(std::current_exception());
    // Half built, the scene may show nothing, or lie behind blinds that nothing will open.
    if (_whenEntryFails && !token.IsCancelled()) {
      // A cancelled entry does not come here: another change or the disposal caused it, and
      // leading away would interfere.
      _whenEntryFails();
    }
    co_return;
  }
  // An entry may finish without noticing its cancellation, and its state must not run then.
  token.ThrowIfCancelled();
  state->Run();
}

}  // namespace Kelvora::Structure::StateMachine
