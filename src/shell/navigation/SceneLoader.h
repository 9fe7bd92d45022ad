#pragma once

#include <string>

#include "engine/core/Task.h"
#include "services/container/AllServices.h"

namespace Kelvora::Trekko::Static {

/// Moves between the game's scenes without waiting. The menus change behind the fade curtain; the
/// way into and out of a run is behind the blinds, which the new scene's state opens.
class SceneLoader : public Object, public IService {
 public:
  /// Stops the blinds from opening by themselves.
  void Initialize() const;

  void LoadSceneByName(const std::string& name) const;
  void LoadGarage() const;
  /// False once the run's scene could not be loaded, and the blinds open again on this one.
  Task<bool> StartGame() const;

  /// Starts the same level again, with its content still loaded.
  Task<bool> RestartGame() const;

  /// `anim` is for a visit after a level, whose way back leads to the gallery and not the menu.
  void LoadAtlas(bool anim);

  /// The way back from the album.
  void LoadPreviousScene() const;

  /// To the gallery, after a level.
  void LoadNextLevel() const;

  /// From a screen that could not be built to the level gallery, where every level and vehicle can
  /// be chosen again. It goes behind the blinds, which open there.
  void LeaveBrokenScreen() const;

 private:
  std::string _previousSceneName = "MainMenu";
};

}  // namespace Kelvora::Trekko::Static

using Kelvora::Trekko::Static::SceneLoader;
