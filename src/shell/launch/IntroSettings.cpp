/*
 * Passes the stored main experiment to the analytics during the launch.
 */
#include "shell/launch/IntroSettings.h"

#include "analytics/events/FirebaseSender.h"

void IntroSettings::StartGame() {
  FirebaseSender::SetABTestProp(ExperimentData::Stored(AppStorageKey::MainExperiment));
}
