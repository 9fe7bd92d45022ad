#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"

namespace engine {

enum class MouseButton : std::uint8_t { Left, Right, Middle };

/// One frame of a mouse that is not a finger.
struct MouseState {
  struct Button {
    bool wentDown = false;
    bool wentUp = false;
  };

  Vec2 position;
  Vec2 wheel;
  std::array<Button, 3> buttons;

  const Button& Of(MouseButton button) const { return buttons.at(static_cast<int>(button)); }
};

/// What an input module reads. A subclass on the event system's object takes its place.
class InputSource : public Component {
 public:
  virtual std::vector<Touch> Touches() const;

  /// Empty on a device whose mouse acts as a finger, as ours does.
  virtual std::optional<MouseState> Mouse() const { return std::nullopt; }

  /// -1, 0 or 1 from the arrow keys, for "Horizontal" and "Vertical".
  virtual float AxisValue(std::string_view axis) const;

  /// For "Submit", "Cancel", and either key of an axis.
  virtual bool ButtonWentDown(std::string_view button) const;
};

}  // namespace engine
