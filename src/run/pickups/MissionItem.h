#pragma once

#include "run/pickups/Coin.h"

/// One of the three things that a level asks for.
class MissionItem : public Coin {
 public:
  void Spawn() override;

 protected:
  void Function() override;

 private:
  Task<> ShowPicture(CancellationToken token);
};
