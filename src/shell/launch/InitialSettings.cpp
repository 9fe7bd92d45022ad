/*
 * Sets up the app while its intro plays, and then opens the next scene. `WhenAwake` settles
 * analytics, audio, language and volumes before anything sounds; `WhenStarted` starts the skeleton
 * and creates the long-lived controllers. From there the skeleton drives the flow: its events play
 * sounds, and its completion leads to `LoadNextScene`, which may wait for a scene id and a version
 * check first. Derived launches change the course by overriding `SetAnimation` and `StartGame`.
 */
#include "shell/launch/InitialSettings.h"

#include <algorithm>
#include <filesystem>
#include <ranges>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/content/Scenes.h"
#include "engine/content/Schema.h"
#include "engine/core/ParseInteger.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"
#include "foundations/audio/AudioManager.h"
#include "foundations/audio/BackgroundMusic.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/preferences/AppPrefs.h"
#include "parents/catalogue/ShelfData.h"
#include "parents/rating/RateUs.h"
#include "parents/reminders/NotificationController.h"
#include "parents/update/UpdateAppScope.h"
#include "parents/update/UpdateAppService.h"
#include "platform/DeviceFacts.h"
#include "platform/DeviceSettings.h"

namespace {

using CoreUtils::SoundManager::Audio::AudioManager;
using CoreUtils::SoundManager::Audio::BackgroundMusic;

constexpr int kFramesPerSecond = 60;
constexpr float kCurtainSeconds = 1;
constexpr SimpleSoundOptions kIntroMusic{.fadeIn = 1, .fadeOut = 1};

void DisablingAnalytics() {
  // The whole settings object is replaced in one assignment. `limitUserTracking` is the one flag
  // that restricts by being true.
  App::Get<platform::EngineAnalyticsSettings>() = {.enabled = false,
                                                   .deviceStatistics = false,
                                                   .performanceReporting = false,
                                                   .limitUserTracking = true,
                                                   .initializeOnStartup = false};
}

/// Two languages go by other names in the translations than on the device.
void ExceptionInLanguages() {
  const std::string culture = App::Get<platform::DeviceFacts>().culture.ThreeLetterLanguage();
  const std::string language = Localization::DeviceLanguage();
  Log::Info(culture);
  Log::Info(language);
  // Returns before the check for "fil" too, so an unknown device language leaves the current
  // choice untouched.
  if (language == "Unknown") {
    return;
  }
  Localization::SetCurrentLanguage(language == "SerboCroatian" ? "Croatian" : language);
  // Comes second so that it overrides the device's language set just above.
  if (culture == "fil") {
    Localization::SetCurrentLanguage("Tagalog");
  }
}

/// Empty when an active object already has that name.
template <class T>
Ref<T> CreateUnlessPresent(const std::string& name) {
  // The name is the key, so a later pass through the intro does not create a second controller.
  // Callers that go on to use the result must check it for null.
  return World::FindObject(name) ? nullptr : GameObject::Create(name)->Add<T>();
}

void CreateSceneTransition() {
  // Asking for the curtain creates it.
  SceneTransition::_instance();
}

void CreateShelfData() {
  CreateUnlessPresent<Kelvora::MoreApps::ShelfData>("[Shelf Data Controller]");
}

void CreateRateUpController() {
  GameObject::Create("[Rate Us Controller]")->Add<RateUs>();
}

/// Reads "days.hours.minutes.seconds". Any other text leaves the timer as it is.
void ReadInterval(std::string_view settingName, std::string_view text, TimerStruct& timer) {
  constexpr int kParts = 4;
  // Exactly three dots guarantee four parts, which the indexing at the end relies on. A text with
  // another count is passed over without a log entry.
  if (std::ranges::count(text, '.') != kParts - 1) {
    return;
  }
  std::vector<int> numbers;
  for (const auto part : std::views::split(text, '.')) {
    // One part that is no number rejects the whole text, as in "1.x.0.0".
    const std::optional<int> number = ParseInteger<int>({part.begin(), part.end()});
    if (!number) {
      Log::Info("not correct entry {}", settingName);
      return;
    }
    numbers.push_back(*number);
  }
  timer = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void CreateBackgroundMusic() {
  CreateUnlessPresent<BackgroundMusic>("[Background Music Controller]");
}

}  // namespace

void InitialSettings::Describe(Schema<InitialSettings>& schema) {
  schema.Field("_multitouchInitialState", &InitialSettings::_multitouchInitialState);
  schema.Field("audioFiles", &InitialSettings::audioFiles);
  schema.Field("orientation", &InitialSettings::orientation);
  schema.Field("skeletonDataAsset", &InitialSettings::skeletonDataAsset);
  schema.Field("animationName", &InitialSettings::animationName);
  schema.Field("_introMainAudio", &InitialSettings::_introMainAudio);
  schema.Field("sceneToLoad", &InitialSettings::sceneToLoad);
  schema.Field("firstNotificationInterval", &InitialSettings::firstNotificationInterval);
  schema.Field("repeatNotificationInterval", &InitialSettings::repeatNotificationInterval);
  schema.Field("_registerForNotificationsOnStart",
               &InitialSettings::_registerForNotificationsOnStart);
  schema.Field("locAppTitleKey", &InitialSettings::locAppTitleKey);
  schema.Field("_restoreSoundVolume", &InitialSettings::_restoreSoundVolume);
  schema.Field("_forceUpdateEnabled", &InitialSettings::_forceUpdateEnabled);
  schema.Field("_waitForNextSceneIdIsDetermined",
               &InitialSettings::_waitForNextSceneIdIsDetermined);
}

void InitialSettings::WhenAwake() {
  DisablingAnalytics();
  // Added here so that it is in place before `SetupSoundManager` reads the controller in
  // `WhenStarted`.
  Owner().Add<AudioManager>();
  ExceptionInLanguages();
  // Before the intro's first note, which must be silent for a parent who has switched it off.
  if (_restoreSoundVolume) {
    RestoreSoundsVolume();
  }
}

// The order matters in two places: the sound controller is fetched before `SetAnimation`, whose
// override in `CustomIntroScene` plays through it, and `StartGame` comes last, when the
// controllers exist.
void InitialSettings::WhenStarted() {
  EnableMultiTouches(_multitouchInitialState);
  SetFPS(kFramesPerSecond);
  SetupSoundManager();
  SetAnimation();
  SetAppOrientation();
  CreateSceneTransition();
  CreateShelfData();
  CreateLocalNotification();
  CreateBackgroundMusic();
  CreateRateUpController();
  StartGame();
}

void InitialSettings::EnableMultiTouches(bool enabled) {
  Input::SetMultiTouch(enabled);
}

void InitialSettings::SetFPS(int framesPerSecond) {
  Screen::SetTargetFrameRate(framesPerSecond);
}

void InitialSettings::SetupSoundManager() {
  audioController = *AudioManager::audioController;
}

// Landscape allows both landscape sides and forbids upside-down portrait; any other orientation
// does the reverse. Upright portrait is not touched here.
void InitialSettings::SetAppOrientation() {
  auto& settings = App::Get<platform::OrientationSettings>();
  const bool isLandscape = orientation == Orientation::Landscape;
  settings.allowLandscapeLeft = isLandscape;
  settings.allowLandscapeRight = isLandscape;
  settings.allowPortraitUpsideDown = !isLandscape;
}

void InitialSettings::CreateLocalNotification() {
  const auto reminders = CreateUnlessPresent<NotificationController>("[Notification Controller]");
  // A controller that is already there keeps the settings it was given before.
  if (!reminders) {
    return;
  }
  reminders->RegisterOnStart = _registerForNotificationsOnStart;
  reminders->locAppTitleKey = locAppTitleKey;
  // A text that cannot be read leaves the controller's own default interval in force.
  ReadInterval("firstNotificationInterval", firstNotificationInterval,
               reminders->firstNotificationTimer);
  ReadInterval("repeatNotificationInterval", repeatNotificationInterval,
               reminders->repeatNotificationTimer);
}

Routine InitialSettings::SetAnimation() {
  CreateSkeleton();
  PlaySkeleton();
  co_await NextFrame();
}

// Shared with `CustomIntroScene`, so it leaves out the handler for the end of the animation, which
// each launch subscribes for itself.
void InitialSettings::CreateSkeleton() {
  skeleton = GameObject::Create("Intro")->Add<SkeletonAnimation>();
  skeleton->SetData(skeletonDataAsset);
  // Subscribed before the animation is set, so that an event on its first frame finds a listener.
  skeleton->EventReached.Subscribe(this, &InitialSettings::OnUserDefinedEvent);
  skeleton->SetAnimation(kIntroTrack, animationName, false);
}

void InitialSettings::PlaySkeleton() {
  skeleton->Completed.Subscribe(this, &InitialSettings::OnEndSkeleton);
  SimpleSoundPlayer::PlaySound(PlayFromList("bg", audioFiles));
  // The main music is optional; without it the intro has the "bg" clip and whatever the skeleton's
  // events ask for.
  if (_introMainAudio) {
    SimpleSoundPlayer::PlayMusic(_introMainAudio, kIntroMusic);
  }
}

void InitialSettings::OnUserDefinedEvent(TrackEntry& /*entry*/, const SkeletonEvent& event) {
  // Events with other names are ignored. The text of a "sound" event names the clip.
  if (event.name == "sound") {
    PlayIntroSkeletonSound(event.text);
  }
}

void InitialSettings::PlayIntroSkeletonSound(const std::string& fileName) const {
  // The event may carry a path with an extension, while clips are compared by bare name:
  // "intro/horn.wav" looks for "horn". When no clip has that name, nothing is played.
  if (const Ref<AudioClip> clip =
          PlayFromList(std::filesystem::path(fileName).stem(), audioFiles)) {
    SimpleSoundPlayer::PlayMusic(clip, kIntroMusic);
  }
}

Ref<AudioClip> InitialSettings::PlayFromList(const std::string& name,
                                             const std::vector<Ref<AudioClip>>& clips) {
  // Empty slots in the list are skipped, the comparison is exact, and the first of several clips
  // with the same name wins. It only looks the clip up; playing it is left to the caller.
  const auto found = std::ranges::find_if(
      clips, [&](const Ref<AudioClip>& clip) { return clip && clip->Name() == name; });
  return found == clips.end() ? nullptr : *found;
}

void InitialSettings::OnEndSkeleton() {
  // Read a second time, so that volumes stored since `WhenAwake` are in force for the next scene.
  if (_restoreSoundVolume) {
    RestoreSoundsVolume();
  }
  // Not awaited: the handler returns while the scene id or the version check may still be pending.
  LoadNextScene();
}

void InitialSettings::RestoreSoundsVolume() {
  // A volume that was never stored counts as 1, which is full.
  const float music = AppPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1);
  SimpleSoundPlayer::SetGlobalVolume(SoundKind::Music, music);
  // Background music has a mute switch besides its volume, so a stored 0 has to set both. The
  // comparison allows for float rounding.
  BackgroundMusic::MuteBackgroundMusic(Approximately(music, 0));
  // One stored value governs both game sounds and interface sounds.
  const float effects = AppPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, 1);
  SimpleSoundPlayer::SetGlobalVolume(SoundKind::Sound, effects);
  SimpleSoundPlayer::SetGlobalVolume(SoundKind::Interface, effects);
}

// Goes through up to two waits, each behind its own flag: first for the scene id, then for the
// version check. With both flags off it runs straight to the curtain.
Task<> InitialSettings::LoadNextScene() {
  if (_waitForNextSceneIdIsDetermined) {
    Log::Info(
        "[InitialSettings] Intro animation ended, now waiting for next scene id to be determined");
    // `sceneToLoad` is read only after this wait, so whoever completes the task can set the scene
    // beforehand.
    co_await NextSceneDeterminition.GetTask();
    Log::Info("[InitialSettings] Next scene id is determined, try loading scene: {}", sceneToLoad);
  }
  if (_forceUpdateEnabled) {
    // This path loads the scene directly, without the curtain's transition. If the check is
    // cancelled, it throws here and nothing below runs.
    co_await CheckVersion();
    PrepareToLoadNextScene();
    Scenes::LoadAsync(sceneToLoad);
    co_return;
  }
  // Called on both paths just before the load, and after all waiting, so that it sees the final
  // `sceneToLoad`.
  PrepareToLoadNextScene();
  Log::Info("[InitialSettings] ForceUpdate is disabled, try loading scene: {}", sceneToLoad);
  if (const Ref<SceneTransition> curtain = SceneTransition::_instance()) {
    curtain->LoadSceneAsyncWithTransition(sceneToLoad, kCurtainSeconds);
  }
}

// A failed check is logged and does not keep the app in the intro: `LoadNextScene` carries on as
// it does after a successful one. Only cancellation gets out as an exception.
Task<> InitialSettings::CheckVersion() {
  // Taken before the wait, so that the same token serves the request and the test after it.
  const CancellationToken token = DestroyToken();
  try {
    const auto service = Kelvora::UpdateApp::UpdateAppScope::Instance()->GetUpdateAppService();
    co_await service->ValidateAppVersionAsync(token);
    Log::Info("[InitialSettings] ForceUpdate is enabled, is checked, try loading scene: {}",
              sceneToLoad);
  } catch (const std::exception& error) {
    // A cancellation that derives from `std::exception` lands here as well, which is why the token
    // is tested again after the block.
    Log::Exception(error);
  }
  // Whoever has left the intro meanwhile has chosen the next scene.
  token.ThrowIfCancelled();
}
