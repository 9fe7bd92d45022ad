/*
 * Works out the sum shown on the parental gate by reading the digits in its popup as text.
 */
#include "playtest/Gate.h"

#include <stdexcept>

#include "engine/core/ParseInteger.h"
#include "engine/text/Text.h"
#include "parents/gate/ParentalGateMath.h"

namespace {

int Digit(const std::string& name) {
  const GameObject& digit = GatePart("Problem/" + name);
  // An inactive digit counts as 0, so 7 + 15 with the left tens hidden gives 10 * (0 + 1) + 7 + 5
  // = 22.
  if (!digit.IsActive()) {
    return 0;
  }
  const std::string& text = digit.Find<Text>()->GetText();
  const std::optional<int> value = ParseInteger<int>(text);
  if (!value) {
    throw std::runtime_error(fmt::format("The gate shows '{}' as a digit", text));
  }
  return *value;
}

}  // namespace

GameObject& GatePart(const std::string& path) {
  const Ref<GameObject> part = ParentalGateMath::instance->Owner().FindChild("Popup/" + path);
  if (!part) {
    throw std::runtime_error("The parental gate has no " + path);
  }
  return *part;
}

int GateAnswer() {
  return 10 * (Digit("LeftTens") + Digit("RightTens")) + Digit("LeftUnits") + Digit("RightUnits");
}
