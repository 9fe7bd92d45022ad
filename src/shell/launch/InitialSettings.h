#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"
#include "engine/core/CompletionSource.h"
#include "engine/skeleton/PoseAnimation.h"
#include "foundations/audio/AudioController.h"

namespace engine {
class AudioClip;
class SkeletonAnimation;
class SkeletonData;
class TrackEntry;
}  // namespace engine

/// The launch: sets the app up, creates what outlives the first scene, plays the intro and then
/// hands over to the next scene.
class InitialSettings : public Component {
 public:
  enum class Orientation { Landscape, Portrait };

  static void Describe(Schema<InitialSettings>& schema);

  static void EnableMultiTouches(bool enabled);
  static void SetFPS(int framesPerSecond);
  void SetupSoundManager();
  /// Applies the saved volumes to the sounds that play outside the mixer.
  static void RestoreSoundsVolume();
  /// The first clip of that name, or none.
  static Ref<AudioClip> PlayFromList(const std::string& name,
                                     const std::vector<Ref<AudioClip>>& clips);

  /// An event called "sound" plays the one of `audioFiles` that its text names, as music.
  void OnUserDefinedEvent(TrackEntry& entry, const SkeletonEvent& event);
  Task<> LoadNextScene();

  /// One that is called "bg" plays from the start.
  std::vector<Ref<AudioClip>> audioFiles;
  Orientation orientation = Orientation::Landscape;
  Ref<SkeletonData> skeletonDataAsset;
  Ref<SkeletonAnimation> skeleton;
  std::string animationName = "intro";
  Ref<CoreUtils::SoundManager::Audio::AudioController> audioController;
  std::string sceneToLoad = "MainMenu";
  /// For the reminders: days, hours, minutes and seconds, and the term of the app's title.
  std::string firstNotificationInterval = "3.0.0.0";
  std::string repeatNotificationInterval = "4.0.0.0";
  std::string locAppTitleKey;
  /// Whoever decides on the next scene sets `sceneToLoad` and completes this.
  CompletionSource<bool> NextSceneDeterminition;

 protected:
  static constexpr int kIntroTrack = 1;

  void WhenAwake() override;
  void WhenStarted() override;

  virtual void SetAppOrientation();
  virtual void CreateLocalNotification();
  /// The last step of the launch's first frame.
  virtual void StartGame() = 0;
  virtual Routine SetAnimation();
  virtual void PrepareToLoadNextScene() {}

  /// Puts the intro's skeleton at the origin and starts its animation.
  void CreateSkeleton();

 private:
  void PlaySkeleton();
  void OnEndSkeleton();
  /// A check that fails is logged, and keeps nobody from playing.
  Task<> CheckVersion();
  void PlayIntroSkeletonSound(const std::string& fileName) const;

  bool _multitouchInitialState = false;
  Ref<AudioClip> _introMainAudio;
  bool _registerForNotificationsOnStart = true;
  bool _restoreSoundVolume = false;
  bool _forceUpdateEnabled = false;
  bool _waitForNextSceneIdIsDetermined = false;
};

/// A launch with no work of its own.
class IntroScene : public InitialSettings {
 protected:
  void StartGame() override {}
};
