#pragma once

#include "engine/Scripting.h"

/// A zone below the track that puts a fallen vehicle back above it.
class InsurancePlane : public Component {
 protected:
  void WhenTriggerEntered(Collider& other) override;
};
