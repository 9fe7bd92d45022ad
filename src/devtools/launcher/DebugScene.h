#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kelvora::DebugTools {

class DebugScroll;

/// A button and its caption.
struct NamedButton {
  static void Describe(Schema<NamedButton>& schema);

  Ref<Text> Title;
  Ref<Button> Select;
};

/// Starts a run in any world and level with any vehicle, without the menus.
class DebugScene : public Component {
 public:
  static void Describe(Schema<DebugScene>& schema);

  void LoadGameplay() const;

 protected:
  int ExecutionOrder() const override;
  void WhenAwake() override;
  void WhenStarted() override;

 private:
  /// Boots the game when this is the first scene. It goes at once, with all below it, otherwise.
  Ref<GameObject> _bootstrapper;
  Ref<Button> _load;
  Ref<DebugScroll> _scrollWorlds;
  Ref<DebugScroll> _scrollLevels;
  Ref<DebugScroll> _scrollCars;

  // Content may fill these; the pickers do without them.
  std::vector<NamedButton> _levelSelectButtons;
  std::vector<NamedButton> _carSelectButtons;
  Ref<Text> _currentInfo;

  std::vector<std::string> _worlds;
  std::vector<std::string> _levels;
  std::vector<std::string> _cars;
};

}  // namespace Kelvora::DebugTools
