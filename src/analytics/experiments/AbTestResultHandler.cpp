/*
 * Lets a coroutine wait for the end of the experiment request: either action completes the one
 * shared task, and the waiter is not told which it was.
 */
#include "analytics/experiments/AbTestResultHandler.h"

#include "engine/content/Schema.h"

namespace Kelvora::Experiments {

void AbTestResultHandler::Describe(Schema<AbTestResultHandler>& schema) {
  schema.Action("OnABTestSuccess", &AbTestResultHandler::OnABTestSuccess);
  schema.Action("OnABTestFailed", &AbTestResultHandler::OnABTestFailed);
}

Task<> AbTestResultHandler::WaitForAbTestAsync(CancellationToken token) const {
  return UntilDone(_abTestCompletion.GetTask(), std::move(token));
}

}  // namespace Kelvora::Experiments
