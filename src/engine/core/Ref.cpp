/*
 * Words and throws the error for using an empty or dead `Ref`.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

namespace engine::detail {

void ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
  std::string type = TypeName(pointerType);
  // `Ref` passes `typeid(T*)`, so the trailing star is removed.
  type.pop_back();
  throw DeadReferenceError(wasSet ? "A " + type + " was used after its destruction"
                                  : "An empty reference to a " + type + " was used");
}

}  // namespace engine::detail
