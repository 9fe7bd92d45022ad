#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Stretches its object over the part of the screen that is free of cut-outs. Its parent must cover
/// the screen.
class SafeAreaFitter : public Component {
 protected:
  void WhenCreated() override;

 private:
  void Fit();
};

}  // namespace engine
