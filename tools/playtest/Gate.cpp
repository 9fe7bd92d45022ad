#include "playtest/Gate.h"

#include "engine/text/Text.h"
#include "parents/gate/ParentalGateMath.h"

namespace {

int Digit(const std::string& name) {
  const GameObject& digit = GatePart("Problem/" + name);
  return digit.IsActive() ? std::stoi(digit.Find<Text>()->GetText()) : 0;
}

}  // namespace

GameObject& GatePart(const std::string& path) {
  return *ParentalGateMath::instance->Owner().FindChild("Popup/" + path);
}

int GateAnswer() {
  return 10 * (Digit("LeftTens") + Digit("RightTens")) + Digit("LeftUnits") + Digit("RightUnits");
}
