/*
 * Saves a declined seasonal choice before the scene loads, then steps frames until the area is
 * active and has no preloader left.
 */
#include "support/OpenParentsArea.h"

#include <gtest/gtest.h>

#include "engine/content/Scenes.h"
#include "engine/core/World.h"
#include "foundations/behaviours/Preloader.h"
#include "parents/seasonal/ThematicMode.h"
#include "support/TestApp.h"

void OpenParentsArea(TestApp& app) {
  ThematicMode::SaveChoice(false);
  app.LoadScene("ForParents");
  AwaitParentsPages(app);
}

void AwaitParentsPages(TestApp& app) {
  using KelvoraUtils::KXToolkitUtilities::AppUtils::Preloader;
  // Well before the spinner would give up by itself.
  constexpr float kPatience = 4;
  // The name is checked too, because before the scene is there, a lack of preloaders proves
  // nothing.
  ASSERT_TRUE(app.AdvanceUntil(
      [] { return Scenes::ActiveName() == "ForParents" && World::FindAll<Preloader>().empty(); },
      kPatience));
}
