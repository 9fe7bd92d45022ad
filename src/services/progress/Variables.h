#pragma once

#include <array>
#include <string>

#include "engine/Scripting.h"
#include "services/progress/PackType.h"

/// The choices of the moment, which the scenes share. None of it is saved.
class Variables {
 public:
  /// What the garage's bars show, by vehicle id.
  static constexpr std::array CarSpeedUp{5, 5, 7, 4, 7, 4, 3, 6, 4, 6,
                                         7, 3, 5, 7, 3, 7, 4, 6, 4, 6};
  static constexpr std::array CarJump{7, 3, 4, 6, 5, 3, 3, 5, 5, 5, 4, 5, 6, 3, 4, 5, 3, 4, 3, 5};

  /// The worlds in the order of the menu.
  static constexpr std::array PackPriority{PackType::Forest,    PackType::Candy,
                                           PackType::Ocean,     PackType::Halloween,
                                           PackType::Christmas, PackType::Space};

  /// Collected in the current run.
  static inline AppLocal<int> CoinsPerLevel;

  /// Within the current world, from 0.
  static inline AppLocal<int> LevelId;
  static inline AppLocal<PackType> CurrentPack{PackType::Forest};

  /// Album pieces won at this level's end.
  static inline AppLocal<int> Gifts;

  /// Asks the main menu to play its new-world scroll once.
  static inline AppLocal<bool> IsNewWorld;

  /// The current world in lower case: "forest".
  static std::string GetCurrentLocationName();

  /// Where the current world stands in `PackPriority`.
  static int GetPackIndexByPriority();
};
