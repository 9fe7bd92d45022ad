#pragma once

#include <functional>
#include <vector>

#include "engine/content/Scenes.h"
#include "engine/tween/Tween.h"
#include "foundations/curtains/Curtain.h"

namespace engine {
class AudioClip;
}

/// The curtain that covers a change of scene, and remembers the scene that was left. Durations are
/// seconds of game time, and the colour is white unless one is given. Its routines belong to the
/// curtain, so they outlive the caller's scene. It makes one change at a time: another that is
/// asked for meanwhile is refused, since two would cut between scenes in full view.
class SceneTransition : public Curtain {
 public:
  using Action = std::function<void()>;
  using LazyTask = std::function<Task<>()>;

  static constexpr int kSortingOrder = 9999;

  /// Creates it on first use.
  static Ref<SceneTransition> _instance();

  /// From the start of a change until its work is done and the curtain opens, or, for a change in
  /// two halves, until `TransitionOut`.
  static bool IsChanging();

  /// Without a fade, at the end of this frame.
  void LoadScene(const std::string& nameOfScene);

  /// Closes over half the duration, loads, and opens over the other half. A transparent change only
  /// blocks input.
  void LoadSceneWithTransition(std::string nameOfScene, bool transparent, float duration,
                               std::optional<Color> color = {});

  /// These begin their work one frame after the curtain has begun to close.
  Routine LoadSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                       std::optional<Color> color = {});
  Routine LoadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                               std::optional<Color> color = {},
                                               Action onComplete = {});
  Routine UnloadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                 std::optional<Color> color = {},
                                                 Action onComplete = {});

  /// Their second halves: the work, and then the opening.
  Routine LoadSceneAsync(std::string nameOfScene, float duration);
  Routine LoadAdditiveSceneAsync(std::string nameOfScene, float duration);
  Routine UnloadSceneAsync(std::string nameOfScene, float duration);

  /// Runs the added tasks behind the closed curtain, before and after the load.
  Task<> LoadSceneWithOperationsAsync(std::string nameOfScene, CancellationToken token,
                                      float duration, std::optional<Color> color = {});
  void AddPreLoadTaskOperation(LazyTask task) { _preLoadTasks.push_back(std::move(task)); }
  void AddPostLoadTaskOperation(LazyTask task) { _postLoadTasks.push_back(std::move(task)); }

  /// Leaves the curtain closed for `TransitionOut`. New code takes one of the loads above.
  Routine LoadSceneAsyncTransitionIn(std::string nameOfScene, float duration, bool saveBack,
                                     Action onEnd = {}, CancellationToken token = {});
  Routine TransitionOut(float duration, Action onEnd = {});

  /// Closes and opens without a change of scene.
  Routine TransitionFadeInOut();

  /// Lasts the whole duration, of which the fade takes the first half.
  Task<> FadeAsync(float to, float duration, CancellationToken token = {});
  Task<> FadeIn(float duration, CancellationToken token = {});
  Task<> FadeOut(float duration, CancellationToken token = {});

  void SetPreviousSceneName();
  void PlayTransitionSound() const;
  void SetRaycastTarget(bool blocks) const { BlockInput(blocks); }
  void SetTransitionImageColor(std::optional<Color> color = {}) const { ResetColor(color); }
  Ref<Image> imageForTransition() const { return Picture(); }

  /// Around each `FadeAsync`, with its target alpha.
  Signal<float> FadeStarted;
  Signal<float> FadeEnded;

  /// The scene that was active before the last change through the curtain.
  std::string previouSceneName;

 protected:
  void WhenAwake() override;

 private:
  /// Counts a change for as long as it lives.
  class Busy {
   public:
    explicit Busy(SceneTransition& curtain);
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    Ref<SceneTransition> _curtain;
  };

  /// True, and says so, while another change is under way.
  bool Refuses(std::string_view change) const;

  void BeginChange(std::optional<Color> color) const;
  Task<> BeginClosing(float duration, std::optional<Color> color);
  Routine CloseLoadAndOpen(std::string nameOfScene, float closedAlpha, float duration);
  Task<> LoadWhenCovered(std::string nameOfScene, LoadMode mode) const;
  Task<> UnloadWhenCovered(std::string nameOfScene) const;
  Routine OpenAfter(Task<> change, float duration);

  static inline AppLocal<Ref<SceneTransition>> s_internalInstance;

  Tween _fade;  ///< Of the latest `FadeAsync`.
  int _changes = 0;
  /// Between the halves of a change in two.
  bool _heldClosed = false;
  Ref<AudioClip> _soundTransition;
  std::vector<LazyTask> _preLoadTasks;
  std::vector<LazyTask> _postLoadTasks;
  /// Seconds between a load and the tasks that follow it.
  float _waitTaskDuration = 0.1F;
};
