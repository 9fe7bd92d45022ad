#pragma once

#include "engine/Scripting.h"

/// Stands at the end of the track. It loads the level's mini-game while the vehicle finishes, and
/// then turns the camera to it and starts it.
class MissionLoader : public Component {
 public:
  /// Seconds that the camera travels, and that the mini-game waits for it.
  static constexpr int MissionAnimationDuration = 2;

  static void Describe(Schema<MissionLoader>& schema);

 protected:
  void WhenStarted() override;

 private:
  Task<> LoadMissionAsync(CancellationToken token);
  Routine FocusCamera();

  Ref<GameObject> _parentForMission;
  Vec3 _missionSpawnPosition{16, 4, 0};
  Ref<GameObject> _mission;
};
