#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Something that a finger works, and that can be switched off while it stays in sight.
class Control : public Component {
 public:
  static void Describe(Schema<Control>& schema);

  /// Its own switch and those of the groups above it.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { _interactable = interactable; }

 private:
  bool _interactable = true;
};

}  // namespace engine
