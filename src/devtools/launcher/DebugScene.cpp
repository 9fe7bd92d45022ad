/*
 * Fills three pickers with worlds, levels and cars, and on a click turns what they show into the
 * state that the game starts from. The lists built in WhenStarted serve twice: the pickers show
 * them, and LoadGameplay looks the chosen text up in them again, so a text's place in its list is
 * the id that is stored. Each text must therefore occur only once in its list.
 */
#include "devtools/launcher/DebugScene.h"

#include <algorithm>

#include "devtools/launcher/DebugScroll.h"
#include "devtools/launcher/DebugServices.h"
#include "engine/content/Schema.h"
#include "engine/core/Enum.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/Variables.h"
#include "services/sounds/AudioWorld.h"
#include "shell/navigation/SceneLoader.h"

namespace Kelvora::DebugTools {
namespace {

/// Ahead of all that is on or below the bootstrapper, whose copy must not wake in a booted game.
constexpr int kExecutionOrder = -1000;

constexpr int kFrameRate = 60;
constexpr int kLevelCount = 8;
constexpr int kCarCount = 20;

// Counts from 0, so "Level {0}" with a count of 8 gives "Level 0" to "Level 7".
std::vector<std::string> Numbered(fmt::format_string<int&> pattern, int count) {
  std::vector<std::string> texts;
  texts.reserve(count);
  for (int number = 0; number < count; ++number) {
    texts.push_back(fmt::format(pattern, number));
  }
  return texts;
}

/// -1 when the picker shows none of them.
int SelectedIndex(const DebugScroll& picker, const std::vector<std::string>& texts) {
  const auto found = std::ranges::find(texts, picker.GetSelectedValue());
  return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

}  // namespace

void NamedButton::Describe(Schema<NamedButton>& schema) {
  schema.Field("Title", &NamedButton::Title);
  schema.Field("Select", &NamedButton::Select);
}

void DebugScene::Describe(Schema<DebugScene>& schema) {
  schema.Field("_bootstrapper", &DebugScene::_bootstrapper);
  schema.Field("_load", &DebugScene::_load);
  schema.Field("_scrollWorlds", &DebugScene::_scrollWorlds);
  schema.Field("_scrollLevels", &DebugScene::_scrollLevels);
  schema.Field("_scrollCars", &DebugScene::_scrollCars);
  schema.Field("_levelSelectButtons", &DebugScene::_levelSelectButtons);
  schema.Field("_carSelectButtons", &DebugScene::_carSelectButtons);
  schema.Field("_currentInfo", &DebugScene::_currentInfo);
}

void DebugScene::LoadGameplay() const {
  // Reverses the EnumName of WhenStarted. A text that names no world falls back to Forest.
  Variables::CurrentPack =
      ParseEnum<PackType>(_scrollWorlds->GetSelectedValue()).value_or(PackType::Forest);
  // "Level 3" stands at index 3 and is stored as 3; the car below is found in the same way.
  Variables::LevelId = SelectedIndex(*_scrollLevels, _levels);
  SaveProfil::SaveIdTransport(SelectedIndex(*_scrollCars, _cars));
  // Comes before the start of the game, so that it is already subscribed when the gameplay scene
  // loads. The reference is dropped here, and Init makes the object hold itself.
  Make<DebugServices>()->Init();
  AllServices::Single<SceneLoader>()->StartGame();
}

int DebugScene::ExecutionOrder() const {
  return kExecutionOrder;
}

void DebugScene::WhenAwake() {
  // An AudioWorld that is already there shows that the game has been booted, as when a run leads
  // back to this scene.
  if (AllServices::Single<AudioWorld>()) {
    _bootstrapper->DestroyNow();
  }
}

void DebugScene::WhenStarted() {
  Screen::SetTargetFrameRate(kFrameRate);
  for (const PackType world : Variables::PackPriority) {
    _worlds.push_back(EnumName(world));
  }
  _levels = Numbered("Level {0}", kLevelCount);
  _cars = Numbered("Car {0}", kCarCount);
  _scrollWorlds->Configure(_worlds);
  _scrollLevels->Configure(_levels);
  _scrollCars->Configure(_cars);
  // Subscribed after the lists and pickers are filled, so a click finds them ready.
  _load->onClick.Subscribe(this, &DebugScene::LoadGameplay);
}

}  // namespace Kelvora::DebugTools
