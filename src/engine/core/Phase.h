#pragma once

namespace engine {

/// The points of a frame, in order. At each one the components' hooks run, then the listeners of
/// `App::At`, then the tasks that wait for it.
enum class Phase {
  Input,
  BeforePhysicsStep,  ///< `EachPhysicsStep`. This and the next repeat for every step that is due.
  PhysicsStep,        ///< The step and its contact callbacks.
  AfterPhysics,       ///< Once a frame: bodies are placed between their last two steps.
  Start,              ///< `WhenStarted`.
  Pointer,
  Update,  ///< `EachFrame`.
  Tasks,   ///< Delays, routines and finished background work resume here.
  Tweens,
  Skeletons,
  BeforeLate,  ///< `WhenStarted` of what the frame has made so far, so none is drawn unstarted.
  Late,        ///< `EachLateFrame`.
  AfterLate,
  Layout,
  Draw,
  EndOfFrame,
  Destruction,
  SceneChange,
};

inline constexpr int kPhaseCount = static_cast<int>(Phase::SceneChange) + 1;

}  // namespace engine
