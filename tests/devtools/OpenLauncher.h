#pragma once

#include <gmock/gmock.h>

#include "app/StartupHooks.h"
#include "engine/content/Scenes.h"
#include "support/TestApp.h"

/// The launcher has no tune, which the music service reports as an error on every visit.
inline void ExpectLauncher(TestApp& app) {
  EXPECT_EQ(Scenes::ActiveName(), "Debug");
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Stopping music.")));
}

/// Launches into the debug scene, as `--scene Debug` does.
inline void OpenLauncher(TestApp& app) {
  RunStartupHooks();
  app.LoadScene("Debug");
  app.Advance(0.2F);
  ExpectLauncher(app);
}

/// Waits until the object is there and no curtain is in the way.
inline void TapWhenFree(TestApp& app, const std::string& path) {
  ASSERT_TRUE(app.AdvanceUntil([&] { return TestApp::CanTouch(path); }, 30)) << path;
  app.Tap(path);
}

[[nodiscard]] inline bool Reaches(TestApp& app, const std::string& scene) {
  return app.AdvanceUntil([&] { return Scenes::ActiveName() == scene; });
}
