#pragma once

#include "shell/launch/InitialSettings.h"

/// The game's launch, which also tells the analytics which experiment this install is in.
class IntroSettings : public InitialSettings {
 protected:
  void StartGame() override;
};
