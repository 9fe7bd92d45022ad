/*
 * Writes progress through the saving classes, relaunches the app and reads the stored numbers back
 * under their literal keys. What is saved must survive, while the chosen world and level return to
 * their defaults.
 */
#include <climits>

#include "engine/storage/Preferences.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/SavedData.h"
#include "services/progress/Variables.h"
#include "support/TestApp.h"

namespace {

TEST(Progress, IsKeptUnderItsKeysWhileTheChoicesOfTheMomentStartAfresh) {
  TestApp app;
  // The world and level are set first, because the mission calls below take no arguments and mark
  // whatever is current. Level 2 in Halloween gives the keys their ending 2_3.
  Variables::CurrentPack = PackType::Halloween;
  Variables::LevelId = 2;
  EXPECT_EQ(Variables::GetCurrentLocationName(), "halloween");
  EXPECT_EQ(Variables::GetPackIndexByPriority(), 3);
  SavedData::MissionStart();
  SavedData::MissionComplete();
  SavedData::IncrementTotalLevelsCount();
  SaveProfil::SaveIdTransport(7);
  SaveProfil::SaveIdTransportActive(8);
  SaveProfil::SaveColor(7, 2);
  SaveProfil::SaveCardStage(3);
  // Card stages add up instead of replacing each other: 3 + 3 is stored as 6.
  SaveProfil::SaveCardStage(3);
  SaveProfil::SaveCardAnim();
  SaveProfil::SaveCoin(42);

  app.Relaunch();

  const std::vector<std::pair<std::string, int>> saved{{"missionStart_2_3", 1},
                                                       {"MISS_COM_2_3", 1},
                                                       {"totalLevelsCount", 1},
                                                       {"TRANSPORT_0", 7},
                                                       {"COLOR_1_7", 2},
                                                       {"ACTIVE_TRANSPORT_0", 8},
                                                       {"CARD", 6},
                                                       {"CARD_ANIM", 1},
                                                       {"COIN_COUNT", 42}};
  // Read by key, not through the loaders, since a renamed key would lose the progress already
  // stored under the old one.
  for (const auto& [key, value] : saved) {
    EXPECT_EQ(Preferences::GetInt(key), value) << key;
  }
  EXPECT_TRUE(SavedData::IsMissionStarted(2, PackType::Halloween));
  EXPECT_TRUE(SavedData::IsMissionComplete(2, PackType::Halloween));
  // The same level number in another world stays untouched.
  EXPECT_FALSE(SavedData::IsMissionComplete(2, PackType::Forest));
  EXPECT_EQ(*Variables::CurrentPack, PackType::Forest);
  EXPECT_EQ(*Variables::LevelId, 0);
}

TEST(Progress, AFullCounterDoesNotWrapRound) {
  TestApp app;
  // Adding 2 here would overflow, which is undefined for a signed int, so the counter has to stop
  // at its maximum.
  Preferences::SetInt("CARD", INT_MAX);
  SaveProfil::SaveCardStage(2);
  EXPECT_EQ(SaveProfil::LoadCardStage(), INT_MAX);
}

}  // namespace
