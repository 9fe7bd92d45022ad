/*
 * Registers the component types of the debug launcher, the tuning settings, the services and the
 * samples, with one call for each type. A component that content is to name needs such a line, and
 * its header among the includes.
 */
#include "devtools/DevToolTypes.h"

#include "devtools/fonts/FontsGenerationService.h"
#include "devtools/languages/LocalizationChecker.h"
#include "devtools/launcher/DebugScene.h"
#include "devtools/launcher/DebugScroll.h"
#include "devtools/reporter/JiraReporter.h"
#include "devtools/samples/LocaleSample.h"
#include "devtools/samples/TestAudio.h"
#include "devtools/samples/TestOpenScene.h"
#include "devtools/samples/TestScroll.h"
#include "devtools/samples/TestSkeletonAnim.h"
#include "devtools/screenshots/MultiLanguageScreenshoter.h"
#include "devtools/tuning/Settings.h"
#include "devtools/tuning/SettingsObstacles.h"
#include "engine/content/Types.h"

void AddDevToolTypes() {
  Types::Add<Kelvora::DebugTools::DebugScene>();
  Types::Add<Kelvora::DebugTools::DebugScroll>();
  // DisableObject, like ValueObstacles, TestGameAudio and SceneReloadScreenshoter below, has no
  // include named after it; its declaration comes in with one of the headers above.
  Types::Add<DisableObject>();
  Types::Add<Settings>();
  Types::Add<SettingsObstacles>();
  Types::Add<ValueObstacles>();

  Types::Add<Kelvora::JiraIssueGenerator::JiraReporter>();
  Types::Add<Kelvora::ScreenshotsService::LocalizationScreenshoter>();
  Types::Add<Kelvora::ScreenshotsService::SceneReloadScreenshoter>();
  Types::Add<CoreUtils::FontsGeneration::FontsGenerationService>();
  Types::Add<Kelvora::core_utils::LocalizationChecker>();

  Types::Add<LocaleSample>();
  Types::Add<TestAudio>();
  Types::Add<TestGameAudio>();
  Types::Add<TestOpenScene>();
  Types::Add<TestScroll>();
  Types::Add<TestSkeletonAnim>();
}
