/*
 * Boots the game and checks that its services exist, that they survive changes of scene and state,
 * and that drawing quality follows the device's memory. The bootstrapper creates the game as it is
 * spawned, and the services are then reached through AllServices.
 */
#include "platform/DeviceFacts.h"
#include "platform/DeviceSettings.h"
#include "services/progress/Variables.h"
#include "services/sounds/AudioWorld.h"
#include "shell/game/BootstrapState.h"
#include "shell/game/GameBootstrapper.h"
#include "support/BootGame.h"

namespace {

using Kelvora::Structure::StateMachine::BootstrapState;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(GameBootstrapper, ServicesAreThereOnceItHasWokenAndOutlastScenesAndStates) {
  TestApp app;
  UseEmptyScenes({"Galary"});
  Game& game = app.Spawn("from: shell/bootstrapper")->Find<GameBootstrapper>()->GetGame();
  // No frame has been stepped yet: the machine is in its first state as soon as Spawn returns.
  EXPECT_TRUE(game.StateMachine->Current().As<BootstrapState>());

  AllServices::Single<StateChanger>()->ChangeState(GameStateType::Common);
  app.LoadScene("Galary");

  EXPECT_TRUE(app.Logged("[States] Enter: Kelvora.Structure.StateMachine.CommonState"));
  EXPECT_TRUE(AllServices::Single<IComponentProvider>());
  EXPECT_TRUE(AllServices::Single<SceneLoader>());
  EXPECT_TRUE(AllServices::Single<AudioWorld>());
  // The config depends on the current world, so it must follow every change made here, even after
  // the scene and the state have changed.
  for (const PackType world : Variables::PackPriority) {
    Variables::CurrentPack = world;
    EXPECT_EQ(AllServices::Single<IContentProvider>()->GetWorldConfig()->PackType, world);
  }
}

TEST(GameBootstrapper, AnUnknownStateIsReportedAndLeavesNoneCurrent) {
  TestApp app;
  BootGame(app);

  // No state is known for 4. The request is reported, and the former state is not kept.
  AllServices::Single<StateChanger>()->ChangeState(static_cast<GameStateType>(4));

  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("'to' is out of range: 4")));
  EXPECT_FALSE(World::Find<GameBootstrapper>()->GetGame().StateMachine->Current());
}

TEST(GameBootstrapper, OnlyADeviceWithMoreThan1500MegabytesDrawsAtFullQuality) {
  // 1500 is the last size that gets the lower detail, and 1501 the first above it.
  for (const auto& [megabytes, detail] : {std::pair{1500, 100}, {1501, 200}}) {
    TestApp app;
    // Set before BootGame, because the quality is chosen during the boot.
    App::Get<platform::DeviceFacts>().memoryMegabytes = megabytes;
    BootGame(app);

    EXPECT_EQ(App::Get<platform::QualitySettings>().shaderDetail, detail);
    EXPECT_EQ(App::Get<platform::QualitySettings>().multisampling == 0, detail == 100);
  }
}

}  // namespace
