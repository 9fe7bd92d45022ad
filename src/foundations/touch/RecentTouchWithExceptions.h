#pragma once

#include <utility>
#include <vector>

#include "engine/Scripting.h"
#include "foundations/touch/RecentTouchOnlyInput.h"

namespace engine {
class Collider;
}  // namespace engine

namespace KXUtils::RecentTouchWithExtension {

/// The same choice, except that a finger that lands on one of its colliders never takes over.
class RecentTouchWithExceptions : public Kelvora::RecentTouchOnlyInput::RecentTouchOnlyInput {
 public:
  static void Describe(Schema<RecentTouchWithExceptions>& schema);

  void UpdateExceptionList(std::vector<Ref<Collider>> colliders) {
    _exceptionColliders = std::move(colliders);
  }
  void ProcessTouches() override;

 private:
  bool IsOverException(const Touch& touch) const;

  std::vector<Ref<Collider>> _exceptionColliders;
};

}  // namespace KXUtils::RecentTouchWithExtension
