#pragma once

#include "engine/Scripting.h"
#include "engine/core/CompletionSource.h"

namespace Kelvora::Experiments {

/// Turns the end of the experiment request, good or bad, into something to wait for.
class AbTestResultHandler : public Component {
 public:
  static void Describe(Schema<AbTestResultHandler>& schema);

  void OnABTestSuccess() const { _abTestCompletion.Complete(true); }
  void OnABTestFailed() const { _abTestCompletion.Complete(false); }

  Task<> WaitForAbTestAsync(CancellationToken token) const;

 private:
  CompletionSource<bool> _abTestCompletion;
};

}  // namespace Kelvora::Experiments

using Kelvora::Experiments::AbTestResultHandler;
