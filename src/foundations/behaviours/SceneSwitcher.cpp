/*
 * Hands the scene name from a schema action to the `SceneTransition` instance, together with a
 * fixed curtain time.
 */
#include "foundations/behaviours/SceneSwitcher.h"

#include "engine/content/Schema.h"
#include "foundations/curtains/SceneTransition.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

namespace {

// The same for each call; an action supplies just the scene name.
constexpr float kCurtainSeconds = 1;

}  // namespace

void SceneSwitcher::Describe(Schema<SceneSwitcher>& schema) {
  schema.Action("GoToScene", &SceneSwitcher::GoToScene);
}

void SceneSwitcher::GoToScene(const std::string& sceneName) {
  SceneTransition::_instance()->LoadSceneAsyncWithTransition(sceneName, kCurtainSeconds);
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
