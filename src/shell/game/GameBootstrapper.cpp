/*
 * Sets the graphics quality by the device's memory, creates the game and sends it into its
 * bootstrap state, all on waking. The language setup waits for the start. After that, its work in
 * each frame is to pass presses of the back key on as an event.
 */
#include "shell/game/GameBootstrapper.h"

#include "engine/content/Schema.h"
#include "engine/input/Input.h"
#include "platform/DeviceFacts.h"
#include "platform/DeviceSettings.h"
#include "shell/language/IfLanguage.h"

namespace Kelvora::Structure {

namespace {

constexpr int kLowEndMegabytes = 1500;
constexpr int kHighShaderDetail = 200;
constexpr int kSafeShaderDetail = 100;

void ApplyHardwareOptimizations() {
  const int memory = App::Get<platform::DeviceFacts>().memoryMegabytes;
  auto& quality = App::Get<platform::QualitySettings>();
  // Exactly 1500 MB still counts as low-end. Only the low-end branch touches multisampling; the
  // other keeps the current setting.
  if (memory > kLowEndMegabytes) {
    quality.shaderDetail = kHighShaderDetail;
    Log::Info(
        "[GameBootstrapper] High-end device detected (Gen: Unknown, Mem: {}MB). Shader LOD set to "
        "200 (High Quality).",
        memory);
  } else {
    quality.shaderDetail = kSafeShaderDetail;
    quality.multisampling = 0;
    Log::Info(
        "[GameBootstrapper] Low-end device detected (Gen: Unknown, Mem: {}MB). Shader LOD set to "
        "100 (Safe Mode), MSAA disabled.",
        memory);
  }
}

}  // namespace

void GameBootstrapper::Describe(Schema<GameBootstrapper>& schema) {
  schema.Field("_contentProvider", &GameBootstrapper::_contentProvider);
  schema.Field("_worldSounds", &GameBootstrapper::_worldSounds);
  schema.Field("_abTest", &GameBootstrapper::_abTest);
}

void GameBootstrapper::WhenAwake() {
  ApplyHardwareOptimizations();
  // The game must exist before the state change below, since the bootstrap state reads its
  // services from it.
  _game.emplace(this, _contentProvider, _worldSounds, _abTest);
  _game->StateChanger->ChangeState(GameStateType::Bootstrap);
  // This component owns the game, so unloading its object with the first scene would destroy the
  // game too.
  Owner().KeepAcrossScenes();
}

void GameBootstrapper::WhenStarted() {
  IfLanguage::Configure();
}

void GameBootstrapper::EachFrame() {
  if (Input::WentDown(Key::Back)) {
    onEscapePressed.Emit();
  }
}

}  // namespace Kelvora::Structure
