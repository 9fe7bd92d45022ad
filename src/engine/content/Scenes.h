#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

namespace engine {

enum class LoadMode {
  Single,    ///< Replaces all loaded scenes and becomes the active one.
  Additive,  ///< Joins them.
};

/// Loads and unloads scenes by name. Every change takes effect at the end of a frame. A scene that
/// is missing or broken throws a `ContentError` and leaves the loaded ones as they are.
class Scenes {
 public:
  /// At the end of this frame.
  static void Load(const std::string& name, LoadMode mode = LoadMode::Single);

  /// Once its assets are decoded and `notBefore` is done. The task finishes when the scene's
  /// objects have woken.
  static Task<> LoadAsync(std::string name, LoadMode mode = LoadMode::Single,
                          Task<> notBefore = {});
  static Task<> UnloadAsync(std::string name);

  static const std::string& ActiveName();
  static bool IsLoaded(const std::string& name);

  static Signal<const std::string&>& LoadStarted();

  /// With the names of the old and the new scene. It fires after the new scene's objects have
  /// woken and before they start, and `Loaded` follows it.
  static Signal<const std::string&, const std::string&>& ActiveChanged();
  static Signal<Scene&, LoadMode>& Loaded();
  static Signal<const std::string&>& Unloaded();
};

}  // namespace engine
