#include "parents/update/MathParentalGateService.h"

#include "parents/gate/ParentalGateMath.h"

namespace Kelvora::UpdateApp {
namespace {

constexpr float kOpeningSeconds = 0.7F;

}  // namespace

Task<> MathParentalGateService::ShowAsync(CancellationToken token) {
  const CompletionSource<bool> passed;
  _parentGateComplete = passed;
  ParentalGateMath::instance->Show([passed] { passed.Complete(true); },
                                   [passed] { passed.Complete(false); }, true);
  return Delay(kOpeningSeconds, token);
}

Task<bool> MathParentalGateService::WaitForResultAsync(CancellationToken /*token*/) {
  return _parentGateComplete.GetTask();
}

}  // namespace Kelvora::UpdateApp
