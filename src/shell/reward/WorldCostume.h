#pragma once

#include "engine/Scripting.h"

/// Dresses the skeleton of its object for the current world.
class WorldCostume : public Component {
 protected:
  void WhenStarted() override;
};
