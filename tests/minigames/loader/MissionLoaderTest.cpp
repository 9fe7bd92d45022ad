/*
 * Plays the hand-over from a finished level to the next mini-game: the loader waits for the
 * finish, loads the game, shows it to the camera and starts it after a delay.
 */
#include <gtest/gtest.h>

#include "run/camera/IFollowingCamera.h"
#include "run/hub/GameState.h"
#include "services/progress/Variables.h"
#include "support/BootGame.h"
#include "support/TestApp.h"

namespace {

// Stands in for the run's camera and remembers the mission it was told to show, which tells the
// test that loading is done.
class WatchingCamera : public Object, public IFollowingCamera {
 public:
  void Initialize() override {}
  void ShowObject(const Ref<GameObject>& /*target*/, float /*time*/, bool /*scale*/) override {}
  void ShowMission(const Ref<GameObject>& target, float /*time*/, bool /*alignRight*/) override {
    shown = target;
  }
  void ShowPlayer(float /*time*/) override {}
  void Dispose() override {}

  Ref<GameObject> shown;
};

TEST(MissionLoader, StartsAGameOfEitherFamilyEvenWhenTheFinishIsOverBeforeTheLoad) {
  for (const int level : {0, 1}) {
    SCOPED_TRACE(level);
    TestApp app;
    BootGame(app);
    Variables::LevelId = level;
    const Ref<WatchingCamera> camera = Make<WatchingCamera>();
    AllServices::RegisterSingle<IFollowingCamera>(camera);
    app.Spawn("{GameState: {_finishPanel: Panel}, children: {Panel: {active: false}}}");
    bool started = false;
    GameState::Instance->OnMiniGameStarted.Subscribe(camera, [&] { started = true; });
    const Ref<GameObject> loader =
        app.Spawn("{from: minigames/mission-loader, position: [100, 1]}");
    app.Step();
    // Nothing may be loaded while the finish has yet to be completed.
    ASSERT_EQ(loader->ChildCount(), 0);

    GameState::Instance->CompleteFinish();

    ASSERT_TRUE(app.AdvanceUntil([&] { return static_cast<bool>(camera->shown); }));
    // The game lands 16 to the right of the loader and 4 above it: (100, 1) becomes (116, 5).
    EXPECT_EQ(camera->shown->Position(), Vec3(116, 5, 0));
    // The start must come between 1.9 and 2.1 seconds after the camera is sent.
    app.Advance(1.9F);
    EXPECT_FALSE(started);
    app.Advance(0.2F);
    EXPECT_TRUE(started);
  }
}

}  // namespace
