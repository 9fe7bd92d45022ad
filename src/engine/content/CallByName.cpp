/*
 * Looks up described actions by name on a component's type and invokes them now or later. A
 * delayed call is a task that holds a token from its component's entry in `WaitingCalls`, and that
 * source is linked to the component's destruction. Cancelling it therefore stops all of the
 * component's waiting calls at once.
 */
#include "engine/content/CallByName.h"

#include <fmt/core.h>

#include "engine/content/Types.h"
#include "engine/core/App.h"
#include "engine/core/TypeName.h"
#include "engine/core/Waits.h"

namespace engine {

namespace {

/// For each component with calls waiting: what cancels them.
struct WaitingCalls {
  std::unordered_map<Ref<Component>, CancellationSource> sources;
};

const ActionInfo* FindAction(const Component& component, std::string_view name) {
  // `typeid` of the reference gives the component's actual class, not `Component`.
  const TypeInfo* type = Types::Of(typeid(component));
  return type != nullptr ? type->FindAction(name) : nullptr;
}

Task<> CallWhenDue(Ref<Component> component, const ActionInfo* action, float seconds,
                   CancellationToken token) {
  co_await Delay(seconds, token);
  action->invoke(*component, {});
}

}  // namespace

void CallLater(Component& component, std::string_view action, float seconds) {
  const ActionInfo* found = FindAction(component, action);
  // Checked now because the call later passes no arguments.
  if (found == nullptr || !found->parameters.empty()) {
    throw std::invalid_argument(fmt::format("{} has no action '{}' without parameters",
                                            TypeName(typeid(component)), action));
  }
  auto& sources = App::Get<WaitingCalls>().sources;
  std::erase_if(sources, [](const auto& entry) { return !entry.first; });
  if (!sources.contains(component)) {
    sources.emplace(component, CancellationSource::Linked({component.DestroyToken()}));
  }
  CallWhenDue(component, found, seconds, sources.at(component).Token());
}

void CancelCalls(Component& component) {
  // Taking the entry out before cancelling means that a later `CallLater` starts with a fresh
  // source instead of a cancelled one.
  if (const auto entry = App::Get<WaitingCalls>().sources.extract(component)) {
    entry.mapped().Cancel();
  }
}

bool CallOnAll(GameObject& object, std::string_view action, const std::any& argument) {
  bool called = false;
  for (const Ref<Component>& component : object.FindAll<Component>()) {
    // An action earlier in the loop may have destroyed this component, so it is tested first.
    const ActionInfo* found = component ? FindAction(*component, action) : nullptr;
    if (found != nullptr && found->parameters.size() <= 1) {
      // The argument is handed even to actions without parameters; those with two or more are
      // skipped above.
      Guarded([&] { found->invoke(*component, std::span(&argument, 1)); });
      called = true;
    }
  }
  return called;
}

}  // namespace engine
