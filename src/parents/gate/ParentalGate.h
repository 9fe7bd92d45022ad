#pragma once

#include <functional>

#include "engine/Scripting.h"

namespace ParentalGateMathUtils {

/// Something that only an adult gets past.
class ParentalGate : public Component {
 public:
  using Callback = std::function<void()>;

  /// The app's gate, set to easy problems; empty until one has woken.
  static Ref<ParentalGate> GetInstance(bool participateInABTest = false);

  /// Exactly one of the callbacks follows, and either may be empty. The gate outlives scenes, so a
  /// callback must capture a `Ref` and not `this`.
  virtual void Show(Callback callbackOnSuccess, Callback callbackOnFail, bool withAnimation) = 0;
};

/// The gate for those who would rather await it.
class ParentalGateExtensions {
 public:
  /// True after a right answer, and false when the gate is closed.
  static Task<bool> ShowAsync(ParentalGate& gate, bool withAnimation);
};

}  // namespace ParentalGateMathUtils

using ParentalGateMathUtils::ParentalGate;
using ParentalGateMathUtils::ParentalGateExtensions;
