#pragma once

#include "engine/Scripting.h"

/// Pops its object to full size as it starts, from the scale that the content gives it.
class ButtonAnim : public Component {
 protected:
  void WhenStarted() override;
};
