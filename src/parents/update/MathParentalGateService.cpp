#include "parents/update/MathParentalGateService.h"

#include "parents/gate/ParentalGateMath.h"

namespace Kelvora::UpdateApp {
namespace {

constexpr float kOpeningSeconds = 0.7F;

}  // namespace

Task<> MathParentalGateService::ShowAsync(CancellationToken token) {
  const Ref<MathParentalGateService> self(this);
  ParentalGateMath::instance->Show([self] { self->HandleSuccess(); },
                                   [self] { self->HandleFail(); }, true);
  // Only now, because opening the gate answers whoever still waited for it.
  _parentGateComplete = {};
  return Delay(kOpeningSeconds, token);
}

Task<bool> MathParentalGateService::WaitForResultAsync(CancellationToken /*token*/) {
  return _parentGateComplete.GetTask();
}

}  // namespace Kelvora::UpdateApp
