/*
 * Lets the monkey loose on the whole app. One test plays for minutes and expects no complaint; the
 * other plants one fault per fresh app and expects the complaint that belongs to it.
 */
#include "engine/content/Scenes.h"
#include "foundations/curtains/ScreenTransition.h"
#include "monkey/Monkey.h"
#include "support/TestApp.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The stretched image takes the touches meant for the menu below, so the card in the middle can't
// be found.
constexpr const char* kGlassPane = "{Canvas: {}, children: {Pane: {Rect: stretch, Image: {}}}}";

TEST(Monkey, CannotBreakTheGame) {
  TestApp app;
  app.Services();
  Monkey monkey([&] { app.Step(); }, /*seed=*/1);
  EXPECT_NO_THROW(monkey.Play(/*minutes=*/4));
  EXPECT_GE(monkey.Visits().size(), 5);
  // It also pulls the plug of the network. Exceptions are its own business.
  app.TakeErrors();
}

TEST(Monkey, NoticesWhatIsBroken) {
  const std::map<std::string, std::function<void(TestApp&)>> faults{
      {"An exception was logged", [](TestApp&) { Log::Exception(std::runtime_error("Ouch")); }},
      {"A curtain has stayed closed",
       [](TestApp&) { ScreenTransition::Instance()->ShowBlinds(1); }},
      {"a way back to the menu", [](TestApp& app) { app.Spawn(kGlassPane); }},
  };
  for (const auto& [complaint, fault] : faults) {
    TestApp app;
    app.Services();
    bool broken = false;
    const auto runFrame = [&] {
      app.Step();
      // The exchange lets the fault strike once, in the first frame that ends in the menu.
      if (Scenes::ActiveName() == "MainMenu" && !std::exchange(broken, true)) {
        fault(app);
      }
    };
    // With zero minutes there is no romping, only the final return to the menu and start of a
    // level.
    EXPECT_THAT([&] { Monkey(runFrame, 1).Play(0); },
                ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    app.TakeErrors();
  }
}

}  // namespace
