/*
 * Reads touches straight from the input and answers named axes and buttons from one table of keys.
 * A name that is not in the table gives 0 or false.
 */
#include "engine/ui/events/InputSource.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {
namespace {

struct Binding {
  std::string_view name;
  Key key;
  float value;
};

constexpr std::array<Binding, 6> kBindings{{
    {"Horizontal", Key::Left, -1},
    {"Horizontal", Key::Right, 1},
    {"Vertical", Key::Down, -1},
    {"Vertical", Key::Up, 1},
    {"Submit", Key::Enter, 1},
    {"Cancel", Key::Back, 1},
}};

}  // namespace

std::vector<Touch> InputSource::Touches() const {
  return Input::Touches();
}

float InputSource::AxisValue(std::string_view axis) const {
  float value = 0;
  for (const Binding& binding : kBindings) {
    if (binding.name == axis && Input::IsHeld(binding.key)) {
      // Summing makes opposite keys cancel out: left and right held together give -1 + 1 = 0.
      value += binding.value;
    }
  }
  return value;
}

bool InputSource::ButtonWentDown(std::string_view button) const {
  // The direction is ignored, so "Horizontal" answers to the left and the right key alike.
  return std::ranges::any_of(kBindings, [&](const Binding& binding) {
    return binding.name == button && Input::WentDown(binding.key);
  });
}

}  // namespace engine
