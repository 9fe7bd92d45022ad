#pragma once

#include <string>

#include "engine/Scripting.h"

namespace engine {
class SkeletonAnimation;
class SoundTrigger;
class TrackEntry;
}  // namespace engine

class MissionSound;

/// Plays a character's animations, each on the track where it belongs.
class MissionAnim : public Component {
 public:
  static void Describe(Schema<MissionAnim>& schema);

  /// Stays in that animation. After "out" the character is gone.
  void Play(const std::string& name);

  /// A reaction that ends in idling. It is dropped while the last one of its kind still plays.
  void PlayEventTrack(const std::string& name);
  /// A reaction that interrupts whatever plays, and ends in idling.
  void PlayEventTrack1(const std::string& name);
  /// The same, but it holds its last pose.
  void PlayEventTrack2(const std::string& name);
  /// A reaction on the lowest track.
  void PlayEvent(const std::string& name);
  /// A last reaction, after which the character leaves.
  void PlayEventTrackEat(const std::string& name);
  void PlayEventHungry();
  void PlayIdle();

  /// The character's entry: at once, or after three seconds.
  Routine PlayEventAppear(std::string name, int track);
  Routine PlayEventAppearInvoke(std::string name);

  void PlayLight(const std::string& name);
  /// Mends damage 1, 2 or 3.
  void FixAnim(int number);
  void Final();
  void CatIdle();
  void CatoOut();
  void PlaySound();
  void KillAnimation(int track);

 protected:
  void WhenAwake() override;
  void WhenStarted() override;

 private:
  Ref<TrackEntry> React(const std::string& name, bool loop);
  Routine Enter(std::string name, int track, float secondsBehindScene);
  void Announce();
  void PlayOut();
  void AnimLayer();
  void Destroy();

  Ref<SkeletonAnimation> _skeletonAnimation;
  bool _playerLoop = false;
  bool _hide = false;
  int _destroyNumber = 0;  ///< How many tracks are cleared after "out".
  int _indexIdle = 0;
  bool _killObj = false;    ///< The object stays active after "out".
  bool _bearHello = false;  ///< Hungry after its entry.
  bool _rightRoboCat = false;
  Ref<MissionSound> _missionSound;
  Ref<SoundTrigger> _soundTrigger;
  bool _stop = true;  ///< Idle, and so free for `PlayEventTrack`.
};
