#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vectors.h"

namespace engine {

/// The ear, placed on the camera. Only sound events with a range need one.
class AudioListener : public Component {
 public:
  /// Where the listener that was enabled last is, if it still listens.
  static std::optional<Vec2> Place();

 protected:
  void WhenEnabled() override;
};

}  // namespace engine
