/*
 * Checks that the debug console shows recent log lines and runs the actions registered with
 * ConsoleActions. The fixture spawns the console from its content and opens it with the backquote
 * key, as a player would. The tests then read its text or tap a title.
 */
#include "engine/console/ConsoleActions.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DebugConsoleTest : public testing::Test {
 protected:
  void OpenByKey() {
    Input::Keys().Press(Key::Backquote);
    app.Step(2);
  }

  // Declared before the console, because members are initialised in order and the console is
  // spawned through the app.
  TestApp app;
  Ref<GameObject> console = app.Spawn("from: devtools/console");
};

TEST_F(DebugConsoleTest, ShowsTheNewestLinesOfTheLog) {
  // More lines than the panel keeps, so the oldest must be gone while the newest remain.
  for (int i = 0; i < 150; ++i) {
    Log::Info("line {}.", i);
  }
  OpenByKey();
  Log::Warning("while open");
  app.Step();

  const std::string shown = console->FindChild("Panel/Log/Lines")->Find<Text>()->GetText();
  EXPECT_THAT(shown, HasSubstr("line 149."));
  EXPECT_THAT(shown, HasSubstr("while open"));
  EXPECT_THAT(shown, Not(HasSubstr("line 0.")));
}

TEST_F(DebugConsoleTest, ATapRunsAnActionWhoseOwnerLivesAndClosesThePanel) {
  app.Spawn("EventSystem: {}");
  int runs = 0;
  ConsoleActions::Add(console, "Count", [&] { ++runs; });
  const Ref<GameObject> gone = GameObject::Create("Gone");
  ConsoleActions::Add(gone, "Abandoned", [] {});
  // The owner dies before the panel opens, and its action must vanish from the titles with it.
  gone->DestroyNow();
  OpenByKey();

  app.Tap("Count");

  EXPECT_EQ(runs, 1);
  EXPECT_THAT(ConsoleActions::Titles(), ElementsAre("Count"));
  EXPECT_FALSE(console->Find<DebugConsole>()->IsOpen());
}

}  // namespace
}  // namespace engine
