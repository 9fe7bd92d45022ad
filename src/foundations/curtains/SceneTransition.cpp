/*
 * Fades a picture over the screen while scenes are loaded or unloaded, one change at a time. A
 * guarded routine asks Refuses, then holds a Busy, which keeps _changes above 0 until the routine
 * ends; _heldClosed extends that for a change in two halves. FadeAsync keeps its tween in _fade,
 * and LoadWhenCovered and UnloadWhenCovered wait on it, so the closing fade has to start before
 * they are called. OpenAfter then awaits the work, starts the opening and gives input back.
 */
#include "foundations/curtains/SceneTransition.h"

#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/content/Assets.h"
#include "engine/content/Scenes.h"

namespace {

// Each way takes this long, so a whole blink lasts about one second.
constexpr float kFadeInOutHalfSeconds = 0.5F;

Task<> RunTogether(const std::vector<SceneTransition::LazyTask>& tasks) {
  std::vector<Task<>> running;
  // Loops over a copy, since a task that starts may add another to the same list, and that growth
  // would invalidate the iterators.
  for (const SceneTransition::LazyTask& start : std::vector(tasks)) {
    running.push_back(start());
  }
  return WhenAll(std::move(running));
}

void CallIfSet(const SceneTransition::Action& action) {
  if (action) {
    action();
  }
}

}  // namespace

// The result of CreateFrom is dropped, because WhenAwake fills s_internalInstance; it must have
// run by the time CreateFrom returns.
Ref<SceneTransition> SceneTransition::_instance() {
  if (!s_internalInstance) {
    CreateFrom("SceneTransitionCanvas", "[Scene Transition Controller]");
  }
  return *s_internalInstance;
}

bool SceneTransition::IsChanging() {
  return *s_internalInstance &&
         (s_internalInstance->_changes > 0 || s_internalInstance->_heldClosed);
}

// A count rather than a flag, because TransitionOut does not ask Refuses and its Busy can overlap
// that of LoadSceneAsyncTransitionIn, for example when onEnd calls it.
SceneTransition::Busy::Busy(SceneTransition& curtain) : _curtain(curtain) {
  ++curtain._changes;
}

SceneTransition::Busy::~Busy() {
  if (_curtain) {
    --_curtain->_changes;
  }
}

// Only tests and reserves nothing, so a caller must create its Busy before it first waits.
bool SceneTransition::Refuses(std::string_view change) const {
  if (_changes == 0 && !_heldClosed) {
    return false;
  }
  Log::Warning("[SceneTransition] {} is refused: another change is under way", change);
  return true;
}

void SceneTransition::WhenAwake() {
  _soundTransition = Assets::TryLoad<AudioClip>("scene_transition");
  if (!_soundTransition) {
    Log::Warning(
        "There's no scene_transition sound in Resources folder. It's ok if it's done "
        "intentionally.");
  }
  s_internalInstance = this;
  Hang(kSortingOrder);
  SetPreviousSceneName();
}

// Reads the active name first, while the old scene is still active. It cannot ask Refuses, because
// CloseLoadAndOpen calls it while holding a Busy and would be refused by its own change.
void SceneTransition::LoadScene(const std::string& nameOfScene) {
  SetPreviousSceneName();
  Scenes::Load(nameOfScene);
}

void SceneTransition::LoadSceneWithTransition(std::string nameOfScene, bool transparent,
                                              float duration, std::optional<Color> color) {
  if (Refuses(nameOfScene)) {
    return;
  }
  BeginChange(color);
  // A transparent change still takes its full time: it fades to 0 from the 0 that ResetColor has
  // left.
  CloseLoadAndOpen(std::move(nameOfScene), transparent ? 0 : 1, duration);
}

Routine SceneTransition::CloseLoadAndOpen(std::string nameOfScene, float closedAlpha,
                                          float duration) {
  // Held here and not in LoadSceneWithTransition, which returns before the change is over.
  const Busy busy(*this);
  co_await FadeTo(closedAlpha, duration / 2);
  // When the scene is broken, the curtain opens on the old one.
  Guarded([&] { LoadScene(nameOfScene); });
  // The load takes effect at the end of the frame, so asking AllDecoded any sooner would miss the
  // pictures of the new scene.
  co_await NextFrame();
  co_await Assets::AllDecoded();
  co_await Open(duration / 2);
}

Routine SceneTransition::LoadSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                      std::optional<Color> color) {
  if (Refuses(nameOfScene)) {
    co_return;
  }
  const Busy busy(*this);
  co_await BeginClosing(duration, color);
  co_await OpenAfter(LoadWhenCovered(nameOfScene, LoadMode::Single), duration);
}

Routine SceneTransition::LoadAdditiveSceneAsyncWithTransition(std::string nameOfScene,
                                                              float duration,
                                                              std::optional<Color> color,
                                                              Action onComplete) {
  if (Refuses(nameOfScene)) {
    co_return;
  }
  const Busy busy(*this);
  co_await BeginClosing(duration, color);
  co_await OpenAfter(LoadWhenCovered(nameOfScene, LoadMode::Additive), duration);
  // The curtain is still opening here and busy still lives, so a change that onComplete asks for
  // directly is refused.
  CallIfSet(onComplete);
}

Routine SceneTransition::UnloadAdditiveSceneAsyncWithTransition(std::string nameOfScene,
                                                                float duration,
                                                                std::optional<Color> color,
                                                                Action onComplete) {
  if (Refuses(nameOfScene)) {
    co_return;
  }
  const Busy busy(*this);
  co_await BeginClosing(duration, color);
  co_await OpenAfter(UnloadWhenCovered(nameOfScene), duration);
  CallIfSet(onComplete);
}

// Neither closes the curtain nor plays the sound. The caller closes it beforehand, or the cut is
// in full view.
Routine SceneTransition::LoadSceneAsync(std::string nameOfScene, float duration) {
  if (Refuses(nameOfScene)) {
    co_return;
  }
  const Busy busy(*this);
  co_await OpenAfter(LoadWhenCovered(nameOfScene, LoadMode::Single), duration);
}

Routine SceneTransition::LoadAdditiveSceneAsync(std::string nameOfScene, float duration) {
  if (Refuses(nameOfScene)) {
    co_return;
  }
  const Busy busy(*this);
  co_await OpenAfter(LoadWhenCovered(nameOfScene, LoadMode::Additive), duration);
}

Routine SceneTransition::UnloadSceneAsync(std::string nameOfScene, float duration) {
  if (Refuses(nameOfScene)) {
    co_return;
  }
  const Busy busy(*this);
  co_await OpenAfter(UnloadWhenCovered(nameOfScene), duration);
}

// Most scenes load faster than the curtain closes, and the cut must not show through it.
Task<> SceneTransition::LoadWhenCovered(std::string nameOfScene, LoadMode mode) const {
  // Done goes in as an argument instead of being awaited first, so that loading and closing can
  // overlap.
  return Scenes::LoadAsync(std::move(nameOfScene), mode, _fade.Done());
}

Task<> SceneTransition::UnloadWhenCovered(std::string nameOfScene) const {
  // Unlike a load, an unload has no part that can run early, so it begins only when the fade is
  // over.
  co_await _fade;
  co_await Scenes::UnloadAsync(nameOfScene);
}

Routine SceneTransition::OpenAfter(Task<> change, float duration) {
  SetPreviousSceneName();
  // Needed for the second-half routines, which reach this point without BeginChange.
  BlockInput(true);
  co_await change;
  // Not awaited: input returns and the change ends one frame into the opening. A change that
  // follows at once takes over from this fade.
  FadeOut(duration / 2);
  co_await NextFrame();
  BlockInput(false);
}

Task<> SceneTransition::LoadSceneWithOperationsAsync(std::string nameOfScene,
                                                     CancellationToken token, float duration,
                                                     std::optional<Color> color) {
  if (Refuses(nameOfScene)) {
    co_return;
  }
  const Busy busy(*this);
  BeginChange(color);
  co_await FadeIn(duration / 2, token);
  SetPreviousSceneName();
  BlockInput(true);
  co_await RunTogether(_preLoadTasks);
  co_await Scenes::LoadAsync(nameOfScene);
  co_await Delay(_waitTaskDuration, token);
  co_await RunTogether(_postLoadTasks);
  co_await FadeOut(duration / 2, token);
  // The tasks serve one change only. A refused call returns before this and keeps them for the
  // next.
  _preLoadTasks.clear();
  _postLoadTasks.clear();
  BlockInput(false);
}

Routine SceneTransition::LoadSceneAsyncTransitionIn(std::string nameOfScene, float duration,
                                                    bool saveBack, Action onEnd,
                                                    CancellationToken token) {
  if (Refuses(nameOfScene)) {
    co_return;
  }
  // With no picture there is nothing to hold closed, so this leaves before _heldClosed is set and
  // later changes are not refused.
  if (!Picture()) {
    Scenes::Load(nameOfScene);
    co_return;
  }
  const Busy busy(*this);
  // Outlives busy, so other changes stay refused after this routine ends, until TransitionOut.
  _heldClosed = true;
  BlockInput(true);
  FadeIn(duration / 2, token);
  co_await NextFrame();
  if (saveBack) {
    SetPreviousSceneName();
    Log::Info(nameOfScene);
  }
  co_await LoadWhenCovered(nameOfScene, LoadMode::Single);
  CallIfSet(onEnd);
}

Routine SceneTransition::TransitionOut(float duration, Action onEnd) {
  // Cleared without asking Refuses, which would refuse on this very flag. No wait separates it
  // from the new Busy, so no other change slips in between.
  _heldClosed = false;
  const Busy busy(*this);
  co_await Open(duration / 2);
  CallIfSet(onEnd);
}

Routine SceneTransition::TransitionFadeInOut() {
  if (Refuses("A blink")) {
    co_return;
  }
  const Busy busy(*this);
  BlockInput(true);
  co_await FadeTo(1, kFadeInOutHalfSeconds);
  co_await Open(kFadeInOutHalfSeconds);
}

Task<> SceneTransition::FadeAsync(float to, float duration, CancellationToken token) {
  FadeStarted.Emit(to);
  // Stored before the first wait, so that work started after an unawaited FadeIn waits on this
  // fade and not on an earlier one.
  _fade = FadeTo(to, duration / 2);
  co_await _fade.Done(token);
  co_await Delay(duration / 2, token);
  FadeEnded.Emit(to);
}

Task<> SceneTransition::FadeIn(float duration, CancellationToken token) {
  return FadeAsync(1, duration, std::move(token));
}

Task<> SceneTransition::FadeOut(float duration, CancellationToken token) {
  return FadeAsync(0, duration, std::move(token));
}

void SceneTransition::SetPreviousSceneName() {
  previouSceneName = Scenes::ActiveName();
}

void SceneTransition::PlayTransitionSound() const {
  // Without keepAcrossScenes the change of scene could cut the sound short.
  SimpleSoundPlayer::PlayInterface(_soundTransition, {.keepAcrossScenes = true});
}

void SceneTransition::BeginChange(std::optional<Color> color) const {
  PlayTransitionSound();
  BlockInput(true);
  ResetColor(color);
}

// Returns after one frame, not when closed; the work that follows waits on _fade. The duration is
// halved here and again in FadeAsync, so 2 seconds give a fade of 0.5.
Task<> SceneTransition::BeginClosing(float duration, std::optional<Color> color) {
  BeginChange(color);
  FadeIn(duration / 2);
  return NextFrame();
}
