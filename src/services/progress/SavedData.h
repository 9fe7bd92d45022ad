#pragma once

#include "services/progress/PackType.h"

/// Which levels have been started and won, and how many have been finished in all.
class SavedData {
 public:
  /// These two mark the current level of the current world.
  static void MissionStart();
  static void MissionComplete();

  static bool IsMissionStarted(int levelId, PackType pack);
  static bool IsMissionComplete(int levelId, PackType pack);

  static void IncrementTotalLevelsCount();
  static int GetTotalLevelsCount();
};
