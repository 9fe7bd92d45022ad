/*
 * Cancels an unfinished outcome once its last guard goes, through the scheduler and not inside the
 * destructor that dropped it.
 */
#include "engine/core/CompletionSource.h"

#include "engine/core/App.h"
#include "engine/core/Scheduler.h"

namespace engine::detail {

std::shared_ptr<void> CancelWhenAbandoned(std::shared_ptr<Outcome> outcome) {
  const auto abandon = [outcome = std::move(outcome)](void* /*nothing*/) {
    if (!outcome->IsDone() && App::Exists() && !App::Current().IsQuitting()) {
      App::Get<Scheduler>().Defer([outcome] { outcome->Cancel(); });
    }
  };
  // Holds no object; only the deleter matters.
  return {nullptr, abandon};
}

}  // namespace engine::detail
