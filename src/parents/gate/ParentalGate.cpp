/*
 * Hands out the gate that ParentalGateMath keeps as its instance, set to easy problems, and turns
 * its two callbacks into a task.
 */
#include "parents/gate/ParentalGate.h"

#include "engine/core/CompletionSource.h"
#include "parents/gate/ParentalGateMath.h"

namespace ParentalGateMathUtils {

Ref<ParentalGate> ParentalGate::GetInstance(bool /*participateInABTest*/) {
  if (ParentalGateMath::instance) {
    ParentalGateMath::instance->SetDifficultyLevel(false);
  }
  return *ParentalGateMath::instance;
}

Task<bool> ParentalGateExtensions::ShowAsync(ParentalGate& gate, bool withAnimation) {
  const CompletionSource<bool> passed;
  // Each callback holds its own copy of the source, because it runs after this call has returned.
  gate.Show([passed] { passed.Complete(true); }, [passed] { passed.Complete(false); },
            withAnimation);
  return passed.GetTask();
}

}  // namespace ParentalGateMathUtils
