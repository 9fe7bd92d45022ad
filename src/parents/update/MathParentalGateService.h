#pragma once

#include "engine/Scripting.h"
#include "engine/core/CompletionSource.h"

namespace Kelvora::UpdateApp {

/// The gate that stands between the update prompt and the store.
class IParentalGateService {
 public:
  virtual ~IParentalGateService() = default;

  /// Ends when the gate has opened.
  virtual Task<> ShowAsync(CancellationToken token) = 0;
  /// True when it is passed, and false when it is closed.
  virtual Task<bool> WaitForResultAsync(CancellationToken token) = 0;
};

/// The app's sum as that gate.
class MathParentalGateService : public Object, public IParentalGateService {
 public:
  Task<> ShowAsync(CancellationToken token) override;
  Task<bool> WaitForResultAsync(CancellationToken token) override;
  void Dispose() const { _parentGateComplete.Cancel(); }

 private:
  void HandleSuccess() const { _parentGateComplete.Complete(true); }
  void HandleFail() const { _parentGateComplete.Complete(false); }

  CompletionSource<bool> _parentGateComplete;
};

}  // namespace Kelvora::UpdateApp
