/*
 * Records progress in Preferences as one flag for each level and event, plus a single running
 * total. Marking a level takes its id and world from Variables, while the queries are given both,
 * so a caller can ask about a level that is not current. Winning a level does not touch the total,
 * which has its own call.
 */
#include "services/progress/SavedData.h"

#include "engine/storage/Preferences.h"
#include "services/progress/SavedCounter.h"
#include "services/progress/Variables.h"

namespace {

constexpr std::string_view kStartedPrefix = "missionStart_";
constexpr std::string_view kCompletePrefix = "MISS_COM_";
constexpr std::string_view kTotalLevelsKey = "totalLevelsCount";

// The started flag of level 3 in Ocean is `missionStart_3_2`.
std::string LevelKey(std::string_view prefix, int levelId, PackType pack) {
  return fmt::format("{0}{1}_{2}", prefix, levelId, static_cast<int>(pack));
}

// Variables must still hold the level that is meant when this runs. Marking it again writes the
// same 1.
void MarkCurrentLevel(std::string_view prefix) {
  Preferences::SetInt(LevelKey(prefix, *Variables::LevelId, *Variables::CurrentPack), 1);
}

}  // namespace

void SavedData::MissionStart() {
  MarkCurrentLevel(kStartedPrefix);
}

void SavedData::MissionComplete() {
  MarkCurrentLevel(kCompletePrefix);
}

bool SavedData::IsMissionStarted(int levelId, PackType pack) {
  return Preferences::GetInt(LevelKey(kStartedPrefix, levelId, pack)) == 1;
}

bool SavedData::IsMissionComplete(int levelId, PackType pack) {
  return Preferences::GetInt(LevelKey(kCompletePrefix, levelId, pack)) == 1;
}

void SavedData::IncrementTotalLevelsCount() {
  AddToSavedCounter(kTotalLevelsKey, 1);
}

int SavedData::GetTotalLevelsCount() {
  return Preferences::GetInt(kTotalLevelsKey);
}
